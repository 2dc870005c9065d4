// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BluetoothManager.h"
#include "Models/DeviceTrackedModel.h"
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
/// `devicesChanged`: unsaved devices in discovery order, then saved devices in store order. Only
/// devices in range (`RadioRange`) carry a signal; a saved one carries the place and time of its
/// own latest advertisement, which are written back. A saved device is stamped only by its own
/// advertisements, never because another device was heard: the place is the user's fix at the
/// moment it was heard, with that fix's accuracy. A list is made at most once per interval
/// (`intervalAfter`), from the latest values: the first change after a quiet interval is published
/// at once, later ones wait for the interval's end. Lists a person reads come on `scanListChanged`,
/// at most one a second. Each advertisement is also sent on its own on `advertisementHeard`, for
/// screens that follow one device. The scanner's Bluetooth availability is passed on to
/// `bluetoothAvailabilityChanged`, for every screen that shows devices.
class DeviceManager final : public QObject
{
    Q_OBJECT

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
    /// Lists a person reads (the scan list, the terminal view) come at most this often: the
    /// first at once, then the latest at the end of each interval.
    static constexpr std::chrono::seconds scanListInterval{1};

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
    void didDiscover(const Advertisement& advertisement);
    /// The saved devices' identifiers, which the scanner never forgets.
    QSet<QUuid> savedDevices() const;
    /// A new list goes out without them, so that no receiver holds on to them.
    void didForget(const QList<QUuid>& ids);

signals:
    /// The joined list; every receiver shares one copy of it.
    void devicesChanged(const DeviceManager::DeviceList& list);
    /// The joined list at most once a second (`scanListInterval`), the latest.
    void scanListChanged(const DeviceManager::DeviceList& list);
    /// Every advertisement as it is heard, not held back like the lists.
    void advertisementHeard(const Advertisement& advertisement);
    /// True when Bluetooth becomes usable; false when a screen finds it off or not permitted.
    void bluetoothAvailabilityChanged(bool available);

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
    /// Whether anyone receives the lists.
    bool listened() const;
    /// Sends `list` on `scanListChanged` now, or keeps it for the end of the quiet second.
    void paceScanList(const DeviceList& list);
    void sendScanList(const DeviceList& list);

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
    /// A scan list went out less than `scanListInterval` ago; the latest list since waits.
    bool m_scanListQuiet = false;
    std::optional<DeviceList> m_scanListWaiting;
};
