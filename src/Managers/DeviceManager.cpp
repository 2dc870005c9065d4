// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeviceManager.h"

#include "LocationManager.h"
#include "Platform/Clock.h"
#include "Platform/Scheduler.h"

#include <algorithm>
#include <bitset>
#include <utility>
#include <vector>

#include <QMetaMethod>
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
    connect(&bluetoothManager, &BluetoothManager::advertisementHeard, this,
            &DeviceManager::didDiscover);
    connect(&bluetoothManager, &BluetoothManager::bluetoothAvailabilityChanged, this,
            &DeviceManager::bluetoothAvailabilityChanged);
    connect(&bluetoothManager, &BluetoothManager::peripheralsForgotten, this,
            &DeviceManager::didForget);
    bluetoothManager.savedDevices = [this] { return savedDevices(); };
}

DeviceManager::~DeviceManager()
{
    // Saved devices heard since the last list are still stamped, so their positions are kept.
    if (m_waiting) {
        joinedList(false);
    }
    writePendingPositions();
    bluetoothManager.savedDevices = nullptr;
}

void DeviceManager::didDiscover(const Advertisement& advertisement)
{
    // Where the user is as it is heard: a later fix is where the user went, not where it was.
    if (const std::optional<Location> position = locationManager->locationManager.location()) {
        m_heardSinceList.insert(advertisement.id, Sighting{*position, m_clock.now()});
    }
    emit advertisementHeard(advertisement);
    listChanged();
}

QSet<QUuid> DeviceManager::savedDevices() const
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
    if (listened()) {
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
    const bool withUnsaved = listened();
    const DeviceList list = joinedList(withUnsaved);
    waitForInterval(list.size());
    if (withUnsaved) {
        emit devicesChanged(list);
        static const QMetaMethod scanList =
            QMetaMethod::fromSignal(&DeviceManager::scanListChanged);
        if (isSignalConnected(scanList)) {
            paceScanList(list);
        }
    }
}

bool DeviceManager::listened() const
{
    static const QMetaMethod lists = QMetaMethod::fromSignal(&DeviceManager::devicesChanged);
    static const QMetaMethod scanList = QMetaMethod::fromSignal(&DeviceManager::scanListChanged);
    return isSignalConnected(lists) || isSignalConnected(scanList);
}

void DeviceManager::paceScanList(const DeviceList& list)
{
    if (m_scanListQuiet) {
        m_scanListWaiting = list;
        return;
    }
    sendScanList(list);
}

void DeviceManager::sendScanList(const DeviceList& list)
{
    // Each quiet second ends with the waiting list, if any, which opens the next one.
    m_scanListQuiet = true;
    m_scheduler.postAfter(scanListInterval, this, [this] {
        m_scanListQuiet = false;
        if (m_scanListWaiting) {
            sendScanList(*std::exchange(m_scanListWaiting, std::nullopt));
        }
    });
    emit scanListChanged(list);
}

void DeviceManager::waitForInterval(qsizetype listed)
{
    m_scheduler.postAfter(intervalAfter(listed), this, [this] {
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
    const RadioRange::Time now = m_scheduler.uptime();

    // Every list has devices of its own, as screens may hold and change them; those made here
    // share one allocation, which must never move: room for every peripheral and saved device.
    const auto block = std::make_shared<std::vector<Device>>();
    block->reserve(static_cast<size_t>(withUnsaved ? scanned.size() + saved.size() : saved.size()));

    DeviceList savedRows;
    savedRows.reserve(saved.size());
    for (const DevicePtr& device : saved) {
        savedRows.append(DeviceTrackedModel{savedEntry(block, device, now), true});
    }
    // What other devices were heard says nothing about where a saved device is.
    m_heardSinceList.clear();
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
        Device& device = Device::appendScanned(*block, peripheral);
        // Listed until it is forgotten, but with no signal once the radio no longer hears it.
        if (!m_range.inRange(peripheral.heard, now)) {
            device.rssi.reset();
        }
        list.append(DeviceTrackedModel{DevicePtr(block, &device), false});
    }
    list.append(std::move(savedRows));
    return list;
}

DevicePtr DeviceManager::savedEntry(const std::shared_ptr<std::vector<Device>>& block,
                                    const DevicePtr& saved, RadioRange::Time now)
{
    if (const auto heard = m_heardSinceList.constFind(saved->id);
        heard != m_heardSinceList.cend()) {
        stamp(saved->id, *heard);
    }
    const Peripheral* scanned = bluetoothManager.find(saved->id);
    const bool inRange = scanned && m_range.inRange(scanned->heard, now);
    const auto pending = m_pendingWrites.constFind(saved->id);
    if (!inRange && pending == m_pendingWrites.cend()) {
        return saved;
    }

    // In range: the live signal and state, and the advertised name as `oldName`; the stored name
    // shows. Out of range: the store's device as it is once its latest stamp is written.
    Device* device = nullptr;
    if (inRange) {
        device = &Device::appendScanned(*block, *scanned);
        device->name = saved->newName;
    } else {
        device = &block->emplace_back(*saved);
    }
    if (pending != m_pendingWrites.cend()) {
        device->location = pending->location;
        device->lastScanned = pending->time;
    } else {
        device->location = saved->location;
        device->lastScanned = saved->lastScanned;
    }
    return DevicePtr(block, device);
}

void DeviceManager::stamp(const QUuid& id, const Sighting& sighting)
{
    const bool firstPending = m_pendingWrites.isEmpty();
    m_pendingWrites.insert(id, sighting);
    if (firstPending) {
        m_scheduler.postAfter(storeWriteDelay, this, [this] { writePendingPositions(); });
    }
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
