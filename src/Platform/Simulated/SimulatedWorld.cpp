// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SimulatedWorld.h"

#include "Platform/Scheduler.h"

#include <algorithm>

SimulatedWorld::SimulatedWorld(Scheduler& scheduler)
    : m_scheduler(scheduler)
{}

SimulatedWorld::~SimulatedWorld() = default;

// The caller owns the manager, while the world keeps a plain pointer that the manager adds and
// removes itself. The world must outlive it, because its destructor reaches back into the world.
std::unique_ptr<CentralManager> SimulatedWorld::makeCentralManager()
{
    return std::make_unique<SimulatedCentralManager>(*this);
}

std::unique_ptr<PlatformLocationManager> SimulatedWorld::makeLocationManager()
{
    return std::make_unique<SimulatedLocationManager>(*this);
}

void SimulatedWorld::setBluetoothState(RadioState state)
{
    // Stored before any signal, so handlers that scan again already meet the new state. The loop
    // walks a copy of the list because a handler may make another manager.
    m_bluetoothState = state;
    for (SimulatedCentralManager* central : QList(m_centrals)) {
        if (state != RadioState::on) {
            // Leaving `on` ends the scan for good: when the radio returns, `scanForPeripherals`
            // has to be called again.
            central->m_scanning = false;
        }
        emit central->stateChanged();
    }
}

// `isDiscovering` depends on the flag changed here, so the old answers are gathered first. With
// one manager scanning and one idle, only the scanning one signals. `m_scanning` is left alone, so
// lifting the stall resumes the discovery.
void SimulatedWorld::setDiscoveryStalled(bool stalled)
{
    QList<std::pair<SimulatedCentralManager*, bool>> before;
    for (SimulatedCentralManager* central : std::as_const(m_centrals)) {
        before.append({central, central->isDiscovering()});
    }
    m_discoveryStalled = stalled;
    for (const auto& [central, was] : before) {
        if (central->isDiscovering() != was) {
            emit central->discoveringChanged();
        }
    }
}

// The record is created once and then changed in place, so whoever holds its pointer sees the new
// name and state. It is updated even while the radio is off; only the announcement is dropped.
void SimulatedWorld::advertise(const QUuid& id, const std::optional<QString>& name, int rssi,
                               PeripheralState state)
{
    std::shared_ptr<BluetoothPeripheral>& peripheral = m_peripherals[id];
    if (!peripheral) {
        peripheral = std::make_shared<BluetoothPeripheral>(BluetoothPeripheral{id, {}, {}});
    }
    peripheral->name = name;
    peripheral->state = state;
    advertiseAgain(peripheral, rssi);
}

void SimulatedWorld::advertiseAgain(const std::shared_ptr<const BluetoothPeripheral>& peripheral,
                                    int rssi)
{
    if (m_bluetoothState != RadioState::on) {
        return;
    }
    // A peripheral forgotten between two repeats comes back with the same record, so later renames
    // still reach those who hold it.
    if (!m_peripherals.contains(peripheral->identifier)) {
        // Every record of this world was made by it, as a record it may change.
        m_peripherals.insert(peripheral->identifier,
                             std::const_pointer_cast<BluetoothPeripheral>(peripheral));
    }
    for (SimulatedCentralManager* central : QList(m_centrals)) {
        if (central->m_scanning) {
            emit central->peripheralDiscovered(peripheral, rssi);
        }
    }
}

void SimulatedWorld::rename(const QUuid& id, const std::optional<QString>& name)
{
    // An unknown id is ignored. No signal is sent; listeners hear the new name with the next
    // advertisement.
    if (const auto found = m_peripherals.constFind(id); found != m_peripherals.cend()) {
        (*found)->name = name;
    }
}

std::shared_ptr<const BluetoothPeripheral> SimulatedWorld::peripheral(const QUuid& id) const
{
    // Null when the id has not been heard or was forgotten.
    return m_peripherals.value(id);
}

void SimulatedWorld::setPositionsPermission(PositionsPermission permission)
{
    m_permission = permission;
    for (SimulatedLocationManager* manager : QList(m_locationManagers)) {
        emit manager->permissionChanged(permission);
    }
}

void SimulatedWorld::updatePositions(const QList<Location>& positions)
{
    // `constLast` below needs at least one element.
    if (positions.isEmpty()) {
        return;
    }
    // Kept whether or not a manager is updating, so `location` can give it later.
    m_position = positions.constLast();
    for (SimulatedLocationManager* manager : QList(m_locationManagers)) {
        if (manager->m_updating && manager->isAuthorized()) {
            emit manager->positionsUpdated(positions);
        }
    }
}

SimulatedCentralManager::SimulatedCentralManager(SimulatedWorld& world)
    : m_world(world)
{
    // Registered at once, but the signal is posted, since nobody can have connected to it during
    // construction.
    m_world.m_centrals.append(this);
    // Like the real radio, a new manager reports its state soon after it is made.
    m_world.m_scheduler.post(this, [this] { emit stateChanged(); });
}

SimulatedCentralManager::~SimulatedCentralManager()
{
    m_world.m_centrals.removeOne(this);
}

void SimulatedCentralManager::scanForPeripherals(ScanOptions options)
{
    m_lastScanOptions = options;
    // A scan asked for while the radio is not on does not start, and is not remembered for later.
    changeDiscovery([this] { m_scanning = m_world.m_bluetoothState == RadioState::on; });
}

void SimulatedCentralManager::stopScan()
{
    changeDiscovery([this] { m_scanning = false; });
}

bool SimulatedCentralManager::isDiscovering() const
{
    return m_scanning && !m_world.m_discoveryStalled;
}

// Signals only if the visible answer differs afterwards. Restarting a running scan, stopping an
// idle one or doing either during a stall stays silent.
template <typename Change>
void SimulatedCentralManager::changeDiscovery(Change change)
{
    const bool was = isDiscovering();
    change();
    if (isDiscovering() != was) {
        emit discoveringChanged();
    }
}

void SimulatedCentralManager::connectPeripheral(const QUuid& peripheral)
{
    QList<QUuid>& requests = m_world.m_connectRequests;
    // Drops the oldest entry to keep the history bounded. Testing for equality is enough because
    // entries are added one at a time.
    if (requests.size() == SimulatedWorld::connectRequestHistory) {
        requests.removeFirst();
    }
    requests.append(peripheral);
}

void SimulatedCentralManager::forgetPeripheral(const QUuid& peripheral)
{
    QHash<QUuid, std::shared_ptr<BluetoothPeripheral>>& peripherals = m_world.m_peripherals;
    peripherals.remove(peripheral);
    // A crowd that has gone gives its table back.
    if (peripherals.capacity() > 4 * std::max<qsizetype>(peripherals.size(), 64)) {
        // With 10 peripherals left the limit is 4 * 64 = 256 and with 1000 it is 4000, so small
        // tables are left alone and the hash is not rebuilt at each removal.
        peripherals.squeeze();
    }
}

SimulatedLocationManager::SimulatedLocationManager(SimulatedWorld& world)
    : m_world(world)
{
    m_world.m_locationManagers.append(this);
    // Like the real service, a new manager reports the permission soon after it is made.
    m_world.m_scheduler.post(this, [this] { emit permissionChanged(m_world.m_permission); });
}

SimulatedLocationManager::~SimulatedLocationManager()
{
    m_world.m_locationManagers.removeOne(this);
}

std::optional<Location> SimulatedLocationManager::location() const
{
    // Empty without permission, even if the world holds a position, and also before the first one
    // arrives.
    return isAuthorized() ? m_world.m_position : std::nullopt;
}

bool SimulatedLocationManager::isAuthorized() const
{
    return m_world.m_permission == PositionsPermission::permitted;
}
