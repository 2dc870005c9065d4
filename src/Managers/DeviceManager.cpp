#include "DeviceManager.h"

#include "LocationManager.h"
#include "Platform/Clock.h"
#include "Platform/Scheduler.h"

#include <algorithm>
#include <bitset>
#include <vector>

#include <QSet>

DeviceManager::DeviceManager(BluetoothManager& bluetoothManager,
                             std::unique_ptr<LocationManager> locationManager,
                             std::unique_ptr<Repository<Device>> repository, Scheduler& scheduler,
                             Clock& clock)
    : bluetoothManager(bluetoothManager)
    , locationManager(std::move(locationManager))
    , repository(std::move(repository))
    , m_scheduler(scheduler)
    , m_clock(clock)
{
    bluetoothManager.delegate = this;
}

DeviceManager::~DeviceManager()
{
    // Saved devices heard since the last list are still stamped, so their positions are kept.
    if (m_waiting) {
        joinedList(false);
    }
    writePendingPositions();
    if (bluetoothManager.delegate == this) {
        bluetoothManager.delegate = nullptr;
    }
}

void DeviceManager::didDiscover(const Advertisement& advertisement)
{
    advertisements.send(advertisement);
    listChanged();
}

QSet<QUuid> DeviceManager::savedDevices()
{
    QSet<QUuid> ids;
    const QList<DevicePtr> saved = repository->fetchAll();
    ids.reserve(saved.size());
    for (const DevicePtr& device : saved) {
        ids.insert(device->id);
    }
    return ids;
}

void DeviceManager::didForget(const QList<QUuid>& /*ids*/)
{
    // Only saved devices wait for the store, and they are never forgotten.
    if (allDevices.hasSubscribers()) {
        listChanged();
    }
}

void DeviceManager::listChanged()
{
    if (m_quiet) {
        m_waiting = true;
        return;
    }
    publishList();
}

void DeviceManager::didChangeBluetoothAvailability(bool available)
{
    bluetoothAvailability.send(available);
}

void DeviceManager::publishWaitingList()
{
    if (m_waiting) {
        publishList();
    }
}

std::chrono::milliseconds DeviceManager::intervalAfter(qsizetype devices)
{
    return std::max(listInterval,
                    std::chrono::milliseconds(listInterval.count() * devices / devicesPerInterval));
}

void DeviceManager::publishList()
{
    m_waiting = false;
    m_quiet = true;
    // Without a screen (the background watcher) saved devices in range are still stamped.
    const bool listened = allDevices.hasSubscribers();
    const DeviceList list = joinedList(listened);
    waitForInterval(list.size());
    if (listened) {
        allDevices.send(list);
    }
}

void DeviceManager::waitForInterval(qsizetype listed)
{
    m_scheduler.postAfter(intervalAfter(listed), [this, alive = std::weak_ptr<int>(m_lifetime)] {
        if (alive.expired()) {
            return;
        }
        m_quiet = false;
        if (m_waiting) {
            publishList();
        }
    });
}

DeviceManager::DeviceList DeviceManager::joinedList(bool withUnsaved)
{
    // The store answers from memory until its file changes, whoever wrote it.
    const QList<DevicePtr> saved = repository->fetchAll();
    const QList<Peripheral>& scanned = bluetoothManager.peripherals();

    // Every list has devices of its own, as screens may hold and change them; those made here
    // share one allocation, which must never move: room for every peripheral and saved device.
    const auto block = std::make_shared<std::vector<Device>>();
    block->reserve(static_cast<size_t>(withUnsaved ? scanned.size() + saved.size() : saved.size()));

    DeviceList savedRows;
    savedRows.reserve(saved.size());
    // Where and when saved devices in range are seen: asked once per list, when needed.
    std::optional<Sighting> sighting;
    for (const DevicePtr& device : saved) {
        const Peripheral* inRange = bluetoothManager.find(device->id);
        savedRows.append(DeviceTrackedModel{
            inRange ? DevicePtr(block, &merge(*block, *device, *inRange, sighting)) : device,
            true});
    }
    if (!withUnsaved) {
        return {};
    }

    // Most scanned devices are not saved: a bit per id fragment rules them out before the set is
    // asked.
    std::bitset<8192> maybeSaved;
    QSet<QUuid> savedIds;
    savedIds.reserve(saved.size());
    for (const DevicePtr& device : saved) {
        savedIds.insert(device->id);
        maybeSaved.set(device->id.data1 % maybeSaved.size());
    }
    DeviceList list;
    list.reserve(scanned.size() + saved.size());
    for (const Peripheral& peripheral : scanned) {
        const QUuid& id = peripheral.peripheral->identifier;
        if (maybeSaved.test(id.data1 % maybeSaved.size()) && savedIds.contains(id)) {
            continue;
        }
        list.append(DeviceTrackedModel{DevicePtr(block, &Device::appendScanned(*block, peripheral)),
                                       false});
    }
    list.append(std::move(savedRows));
    return list;
}

Device& DeviceManager::merge(std::vector<Device>& block, const Device& saved,
                             const Peripheral& scanned, std::optional<Sighting>& sighting)
{
    // The live signal and state, and the advertised name as `oldName`; the stored name shows.
    Device& device = Device::appendScanned(block, scanned);
    device.name = saved.newName;
    // One position and one time for every device of this list.
    if (!sighting) {
        PlatformLocationManager& platform = *locationManager->locationManager;
        platform.requestWhenInUseAuthorization();
        platform.setDesiredAccuracy(PlatformLocationManager::Accuracy::best);
        const std::optional<Location> position = platform.location();
        if (!position) {
            return device;
        }
        // Where a device was heard is a place; how sure this fix is stays with the fix.
        sighting = Sighting{position->place(), m_clock.now()};
    }
    device.location = sighting->location;
    device.lastScanned = sighting->time;

    const bool firstPending = m_pendingWrites.isEmpty();
    m_pendingWrites.insert(device.id, *sighting);
    if (firstPending) {
        m_scheduler.postAfter(storeWriteDelay, [this, alive = std::weak_ptr<int>(m_lifetime)] {
            if (!alive.expired()) {
                writePendingPositions();
            }
        });
    }
    return device;
}

void DeviceManager::writePendingPositions()
{
    const QHash<QUuid, Sighting> pending = std::exchange(m_pendingWrites, {});
    for (auto it = pending.cbegin(); it != pending.cend(); ++it) {
        Device device(it.key(), std::nullopt, std::nullopt, it->location);
        device.lastScanned = it->time;
        repository->update(device);
    }
}
