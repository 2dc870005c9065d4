#pragma once

#include "BluetoothManager.h"
#include "Models/DeviceTrackedModel.h"
#include "Platform/Subject.h"
#include "Repository.h"

#include <chrono>
#include <memory>

#include <QHash>
#include <QList>

class Clock;
class LocationManager;
class Scheduler;

/// Joins what the radio hears with the saved devices: after every scan update it reads the
/// store, stamps saved devices in range with the user's position and the time (and writes that
/// back), and publishes the full list on `allDevices`: unsaved devices in discovery order, then
/// saved devices in store order. It passes the scanner's Bluetooth availability on to
/// `bluetoothAvailability`, for every screen that shows devices.
class DeviceManager final : public BluetoothManagerDelegate
{
public:
    using DeviceList = QList<DeviceTrackedModel>;

    /// Positions of devices in range are written to the store at most this often; a burst of
    /// advertisements costs one write per device, with the newest position.
    static constexpr std::chrono::milliseconds storeWriteDelay{1000};

    DeviceManager(BluetoothManager& bluetoothManager,
                  std::unique_ptr<LocationManager> locationManager,
                  std::unique_ptr<Repository<Device>> repository, Scheduler& scheduler,
                  Clock& clock);
    ~DeviceManager() override;
    DeviceManager(const DeviceManager&) = delete;
    DeviceManager& operator=(const DeviceManager&) = delete;

    /// Writes the positions still waiting for the store now.
    void writePendingPositions();

    BluetoothManager& bluetoothManager;
    const std::unique_ptr<LocationManager> locationManager;
    const std::unique_ptr<Repository<Device>> repository;
    Subject<DeviceList> allDevices;
    /// True when Bluetooth becomes usable; false when a screen finds it off or not permitted.
    Subject<bool> bluetoothAvailability;

    void didUpdateDevices(QList<DevicePtr> devices) override;
    void didChangeBluetoothAvailability(bool available) override;

private:
    struct Sighting
    {
        Location location;
        QDateTime time;
    };

    DevicePtr merged(const Device& saved, const Device& scanned, std::optional<Sighting>& sighting);

    Scheduler& m_scheduler;
    Clock& m_clock;
    QHash<QUuid, Sighting> m_pendingWrites;
    std::shared_ptr<int> m_lifetime = std::make_shared<int>();
};
