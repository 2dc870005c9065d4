// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BluetoothManager.h"

#include "PermissionAlerts.h"
#include "Platform/Scheduler.h"

#include <utility>

#include <QMetaMethod>

// Keeps the list of named peripherals the radio hears and passes discoveries on in two stages.
// didDiscoverPeripheral records the hearing, updates the list and queues the advertisement;
// tellHeard runs later from the scheduler, reports what was forgotten first, then signals each
// queued advertisement and asks the radio to connect to it. A timed sweep and a limit check both
// end in forget, which empties entries that compact removes later. m_indexById holds positions in
// m_peripherals, so the two must change together. Without a radio the object still answers queries
// but hears nothing.
BluetoothManager::BluetoothManager(std::unique_ptr<CentralManager> centralManager,
                                   Scheduler& scheduler, PermissionAlerts* alerts)
    : centralManager(std::move(centralManager))
    , m_scheduler(scheduler)
    , m_alerts(alerts)
{
    if (CentralManager* const radio = this->centralManager.get()) {
        connect(radio, &CentralManager::stateChanged, this, &BluetoothManager::radioStateChanged);
        connect(radio, &CentralManager::discoveringChanged, this,
                &BluetoothManager::tellRadioStatus);
        connect(radio, &CentralManager::peripheralDiscovered, this,
                &BluetoothManager::didDiscoverPeripheral);
    }
}

BluetoothManager::~BluetoothManager() = default;

void BluetoothManager::checkBluetoothAccess(QObject* screen)
{
    viewControllerToShow = screen;
    const RadioState state = centralManager ? centralManager->state() : RadioState::unknown;
    // A radio that has not answered yet is not called missing: that would greet every launch
    // with an alert.
    m_checkWaiting = viewControllerToShow && centralManager && state == RadioState::unknown;
    const bool unusable = state != RadioState::unknown && state != RadioState::on;
    // A check that waited for the radio may finish after its screen has gone: the QPointer is then
    // null, and the check ends with neither signal nor alert.
    if (!viewControllerToShow || !unusable) {
        return;
    }
    emit bluetoothAvailabilityChanged(false);
    if (m_alerts) {
        m_alerts->showBluetoothAlert(viewControllerToShow, state);
    }
}

QList<DevicePtr> BluetoothManager::makeDevices() const
{
    return makeDeviceList(peripherals(), &Device::appendScanned);
}

const QList<Peripheral>& BluetoothManager::peripherals() const
{
    compact();
    return m_peripherals;
}

const Peripheral* BluetoothManager::find(const QUuid& id) const
{
    // The index holds no emptied entries, so a forgotten peripheral gives null here even before
    // compact() runs. The pointer leads into the list's own storage: use it before the list next
    // changes, which even the const peripherals() can cause by compacting.
    const auto found = m_indexById.constFind(id);
    return found == m_indexById.cend() ? nullptr : &m_peripherals[*found];
}

void BluetoothManager::clearPeripherals()
{
    // List, index and empty count are reset together, or the index would point past the end of the
    // list. Discoveries already queued in m_heard are still told.
    m_peripherals.clear();
    m_indexById.clear();
    m_emptyEntries = 0;
}

void BluetoothManager::setScanning(bool scanning)
{
    // The exchange runs before either early return, so the wish is always stored. If the radio is
    // not on yet, radioStateChanged reads it and starts the scan later.
    if (scanning == std::exchange(m_scanning, scanning) || !centralManager) {
        return;
    }
    if (!scanning) {
        centralManager->stopScan();
    } else if (centralManager->state() == RadioState::on) {
        centralManager->scanForPeripherals(CentralManager::ScanOptions::none);
    }
    tellRadioStatus();
}

RadioStatus BluetoothManager::radioStatus() const
{
    if (!centralManager) {
        return RadioStatus{.scanning = m_scanning};
    }
    // A radio that still discovers after scanning was stopped counts as not discovering.
    return RadioStatus{.state = centralManager->state(),
                       .scanning = m_scanning,
                       .discovering = m_scanning && centralManager->isDiscovering()};
}

void BluetoothManager::tellRadioStatus()
{
    const RadioStatus status = radioStatus();
    // The new status is stored before the signal goes out, so a receiver that leads back here
    // compares with the current one and does not set off the same signal again.
    if (status != std::exchange(m_toldStatus, status)) {
        emit radioStatusChanged(status);
    }
}

void BluetoothManager::radioStateChanged()
{
    tellRadioStatus();
    if (centralManager->state() != RadioState::on) {
        // Cleared before the check runs, because the check sets the flag again if the radio is
        // still unknown.
        if (std::exchange(m_checkWaiting, false)) {
            checkBluetoothAccess(viewControllerToShow);
        }
        return;
    }
    m_checkWaiting = false;
    emit bluetoothAvailabilityChanged(true);
    if (m_scanning) {
        centralManager->scanForPeripherals(CentralManager::ScanOptions::none);
    }
    // Starting the scan may have changed what the radio says of itself; an unchanged status is not
    // signalled twice.
    tellRadioStatus();
}

void BluetoothManager::didDiscoverPeripheral(
    const std::shared_ptr<const BluetoothPeripheral>& peripheral, int rssi)
{
    // An advertisement still on its way when scanning stopped must not start it again.
    if (m_scanning) {
        centralManager->scanForPeripherals(CentralManager::ScanOptions::noDuplicates);
    }
    // Nameless ones are not listed, but the radio keeps them too.
    noteHeard(peripheral->identifier);
    static const QMetaMethod reportedSignal = QMetaMethod::fromSignal(&BluetoothManager::reported);
    if (isSignalConnected(reportedSignal)) {
        emit reported(peripheral->identifier);
    }
    if (!peripheral->name) {
        return;
    }
    const QUuid& id = peripheral->identifier;
    // Looked up only after noteHeard, which may forget peripherals and compact the list, moving
    // the positions.
    const auto found = m_indexById.constFind(id);
    if (found == m_indexById.cend()) {
        m_indexById.insert(id, m_peripherals.size());
        m_peripherals.append(Peripheral{peripheral, rssi, m_scheduler.uptime()});
    } else {
        // A repeat keeps its position, so the order of first discovery holds, while signal
        // strength and time are renewed.
        m_peripherals[*found] = Peripheral{peripheral, rssi, m_scheduler.uptime()};
    }

    // Discoveries come in bursts: one queued step tells all of a burst, in order, which wakes the
    // event loop once instead of at every advertisement.
    m_heard.push_back(Advertisement{id, *peripheral->name, rssi, peripheral->state});
    postTell();
}

void BluetoothManager::postTell()
{
    if (std::exchange(m_tellPosted, true)) {
        return;
    }
    m_scheduler.post(this, [this] { tellHeard(); });
}

void BluetoothManager::tellHeard()
{
    // Cleared before anything is signalled, so that a receiver that causes another discovery gets
    // a new step posted. The queues are swapped out for the same reason: what is added meanwhile
    // waits for that step.
    m_tellPosted = false;
    QList<QUuid> forgotten = std::exchange(m_forgotten, {});
    // One heard again since it was forgotten is the radio's current record.
    forgotten.removeIf([this](const QUuid& id) { return m_unheard.contains(id); });
    if (!forgotten.isEmpty()) {
        if (centralManager) {
            for (const QUuid& id : std::as_const(forgotten)) {
                centralManager->forgetPeripheral(id);
            }
        }
        emit peripheralsForgotten(forgotten);
    }
    for (const Advertisement& heard : std::exchange(m_heard, {})) {
        emit advertisementHeard(heard);
        centralManager->connectPeripheral(heard.id);
    }
}

void BluetoothManager::noteHeard(const QUuid& id)
{
    if (!m_unheard.heard(id, m_scheduler.uptime())) {
        return;
    }
    postSweep();
    // Tested first so that savedDevices is asked only when something may have to go, not at every
    // advertisement.
    if (m_unheard.mayBeBeyondLimit()) {
        forget(m_unheard.takeBeyondLimit(m_scheduler.uptime(), devicesNeverForgotten()));
    }
}

void BluetoothManager::postSweep()
{
    const UnheardDevicePolicy::Time now = m_scheduler.uptime();
    const std::optional<UnheardDevicePolicy::Time> due = m_unheard.nextSweep(now);
    // The flag is set only when a sweep is due. One already posted is left alone, since it posts
    // its successor itself.
    if (!due || std::exchange(m_sweepPosted, true)) {
        return;
    }
    m_scheduler.postAfter(*due - now, this, [this] {
        // Cleared first, or the postSweep that ends sweep() would take this run for one still
        // pending and no further sweep would follow.
        m_sweepPosted = false;
        sweep();
    });
}

void BluetoothManager::sweep()
{
    forget(m_unheard.takeSilent(m_scheduler.uptime(), devicesNeverForgotten()));
    // Nothing is swept while no peripheral is known: the next one heard starts it again.
    postSweep();
}

void BluetoothManager::forget(const QList<QUuid>& ids)
{
    if (ids.isEmpty()) {
        return;
    }
    for (const QUuid& id : ids) {
        if (const auto found = m_indexById.constFind(id); found != m_indexById.cend()) {
            // Emptied in place rather than removed, so the positions the index holds for later
            // entries stay right.
            m_peripherals[*found] = Peripheral{};
            m_indexById.erase(found);
            ++m_emptyEntries;
        }
    }
    // Each pass moves every entry: only once half of them are empty.
    if (m_emptyEntries > m_indexById.size()) {
        // Of 10 entries, forgetting 5 leaves 5 empty against 5 indexed and nothing moves;
        // forgetting 6 leaves 6 against 4, and the list is compacted.
        compact();
    }
    m_forgotten.append(ids);
    postTell();
}

QSet<QUuid> BluetoothManager::devicesNeverForgotten() const
{
    // With no callback set, no peripheral is exempt from forgetting.
    return savedDevices ? savedDevices() : QSet<QUuid>{};
}

void BluetoothManager::compact() const
{
    if (m_emptyEntries == 0) {
        return;
    }
    m_peripherals.removeIf([](const Peripheral& entry) { return !entry.peripheral; });
    m_emptyEntries = 0;
    // Rebuilt rather than renumbered, so that a crowd that has gone gives its memory back.
    m_indexById = {};
    m_indexById.reserve(m_peripherals.size());
    for (qsizetype i = 0; i < m_peripherals.size(); ++i) {
        m_indexById.insert(m_peripherals[i].peripheral->identifier, i);
    }
    // With 4 entries left, room for 10 is more than 8 and is given back, while room for 8 is kept
    // for newcomers.
    if (m_peripherals.capacity() > 2 * m_peripherals.size()) {
        m_peripherals.squeeze();
    }
}
