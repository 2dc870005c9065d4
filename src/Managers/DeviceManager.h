// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BluetoothManager.h"
#include "Models/DeviceTrackedModel.h"
#include "Platform/Subject.h"
#include "RadioRange.h"
#include "Repository.h"

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include <QHash>
#include <QList>

class Clock;
class LocationManager;
class Scheduler;

/// Joins what the radio hears with the saved devices and publishes the full list on
/// `allDevices`: unsaved devices in discovery order, then saved devices in store order. Only
/// devices in range (`RadioRange`) carry a signal; a saved one carries the place and time of its
/// own latest advertisement, which are written back. A saved device is stamped only by its own
/// advertisements, never because another device was heard: the place is the user's fix at the
/// moment it was heard, with that fix's accuracy. A list is made at most once per interval
/// (`intervalAfter`), from the latest values: the first change after a quiet interval is published
/// at once, later ones wait for the interval's end. Each advertisement is also published on its own
/// on `advertisements`, for screens that follow one device. The scanner's Bluetooth availability is
/// passed on to `bluetoothAvailability`, for every screen that shows devices.
class DeviceManager final : public BluetoothManagerDelegate
{
public:
    using DeviceList = QList<DeviceTrackedModel>;

    /// Positions of devices in range are written to the store at most this often; a burst of
    /// advertisements costs one write per device, with the newest position.
    static constexpr std::chrono::milliseconds storeWriteDelay{1000};
    /// Lists are published at most this often, and a change waits at most this long for its
    /// list, up to `devicesPerInterval` devices.
    static constexpr std::chrono::milliseconds listInterval{100};
    /// A list costs time in proportion to its length: after one of more devices than this the
    /// interval grows in proportion (a second after 10,000), so that in any crowd lists take the
    /// same share of time and one advertisement costs the same.
    static constexpr qsizetype devicesPerInterval = 1000;
    /// The quiet interval after a list of `devices` devices.
    static std::chrono::milliseconds intervalAfter(qsizetype devices);

    DeviceManager(BluetoothManager& bluetoothManager,
                  std::unique_ptr<LocationManager> locationManager,
                  std::unique_ptr<Repository<Device>> repository, Scheduler& scheduler,
                  Clock& clock);
    ~DeviceManager() override;
    DeviceManager(const DeviceManager&) = delete;
    DeviceManager& operator=(const DeviceManager&) = delete;

    /// Publishes the list now if a change is waiting for the interval's end, so that nothing is
    /// lost when the application stops.
    void publishWaitingList();
    /// Writes the positions still waiting for the store now.
    void writePendingPositions();
    /// Judges which devices are in range by `range` from now on; by default, as when the radio
    /// scans without pause.
    void followRange(RadioRange range) { m_range = range; }

    BluetoothManager& bluetoothManager;
    const std::unique_ptr<LocationManager> locationManager;
    const std::unique_ptr<Repository<Device>> repository;
    /// The joined list; every subscriber shares one copy of it.
    Subject<DeviceList> allDevices;
    /// Every advertisement as it is heard, not held back like the lists.
    Subject<Advertisement> advertisements;
    /// True when Bluetooth becomes usable; false when a screen finds it off or not permitted.
    Subject<bool> bluetoothAvailability;

    void didDiscover(const Advertisement& advertisement) override;
    void didChangeBluetoothAvailability(bool available) override;
    QSet<QUuid> savedDevices() override;
    /// A new list goes out without them, so that no subscriber holds on to them.
    void didForget(const QList<QUuid>& ids) override;

private:
    struct Sighting
    {
        Location location;
        QDateTime time;
    };

    /// Publishes the list now, or at the end of the quiet interval.
    void listChanged();
    void publishList();
    /// The joined list, with the saved devices heard since the previous list stamped and queued
    /// for the store. Without `withUnsaved` only the stamping is done.
    DeviceList joinedList(bool withUnsaved);
    /// The entry of saved device `saved`: merged with what the radio heard while it is in range.
    DevicePtr savedEntry(const std::shared_ptr<std::vector<Device>>& block, const DevicePtr& saved,
                         RadioRange::Time now);
    /// Queues the place and time where a saved device was heard for the store.
    void stamp(const QUuid& id, const Sighting& sighting);
    void waitForInterval(qsizetype listed);

    Scheduler& m_scheduler;
    Clock& m_clock;
    RadioRange m_range;
    /// Where and when each device was last heard since the previous list, from its own
    /// advertisements; those of saved devices become their stamps.
    QHash<QUuid, Sighting> m_heardSinceList;
    QHash<QUuid, Sighting> m_pendingWrites;
    /// A list was published less than its interval ago.
    bool m_quiet = false;
    /// A change waits for the end of the quiet interval.
    bool m_waiting = false;
    std::shared_ptr<int> m_lifetime = std::make_shared<int>();
};
