#pragma once

#include "Models/Device.h"
#include "Models/Peripheral.h"
#include "Platform/CentralManager.h"

#include <memory>
#include <vector>

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

class PermissionAlerts;
class Scheduler;

/// Listener of the scanner: hears each accepted discovery, one peripheral at a time.
class BluetoothManagerDelegate
{
public:
    virtual ~BluetoothManagerDelegate() = default;
    /// A named peripheral was heard. Told after the discovery, in order, so the scanner's list
    /// (`peripherals()`) may already hold later ones.
    virtual void didDiscover(const Advertisement& advertisement) = 0;
    /// True when Bluetooth is usable; false when it is off or not permitted.
    virtual void didChangeBluetoothAvailability(bool available) = 0;
};

/// The Bluetooth scanner: keeps one entry per named peripheral the radio hears, in order of
/// first discovery, and tells its listener of every discovery. What one discovery costs does not
/// grow with the number of peripherals around.
class BluetoothManager final : public CentralManagerDelegate
{
public:
    BluetoothManager(std::unique_ptr<CentralManager> centralManager, Scheduler& scheduler,
                     PermissionAlerts* alerts = nullptr);
    ~BluetoothManager() override;
    BluetoothManager(const BluetoothManager&) = delete;
    BluetoothManager& operator=(const BluetoothManager&) = delete;

    /// Shows the Bluetooth alert over `screen` when the radio is off, not permitted or missing.
    /// While the radio is still finding out, the check waits for its answer.
    void checkBluetoothAccess(QObject* screen);

    /// A device per listed peripheral, with its current name and state.
    QList<DevicePtr> makeDevices() const;

    const QList<Peripheral>& peripherals() const { return m_peripherals; }
    /// The entry of peripheral `id`, none when it is not listed.
    const Peripheral* find(const QUuid& id) const;
    /// Empties the list; the next discoveries fill it again.
    void clearPeripherals();

    /// Whether the radio is to scan; it scans from the moment it is on unless told otherwise.
    /// Stopping ends the radio's scan, and starting asks again whenever the radio is on.
    void setScanning(bool scanning);
    bool isScanning() const { return m_scanning; }

    BluetoothManagerDelegate* delegate = nullptr;
    /// The screen the Bluetooth alert is shown over; forgotten when the screen goes away.
    QPointer<QObject> viewControllerToShow;
    const std::unique_ptr<CentralManager> centralManager;

private:
    void centralManagerDidUpdateState() override;
    void didDiscoverPeripheral(const std::shared_ptr<const BluetoothPeripheral>& peripheral,
                               int rssi) override;

    void tellHeard();

    Scheduler& m_scheduler;
    PermissionAlerts* m_alerts;
    /// The last check found the radio still finding out; its answer finishes the check.
    bool m_checkWaiting = false;
    bool m_scanning = true;
    QList<Peripheral> m_peripherals;
    QHash<QUuid, qsizetype> m_indexById;
    /// Discoveries the listener has yet to be told of.
    std::vector<Advertisement> m_heard;
    // Queued steps check it so that none runs after the scanner is gone.
    std::shared_ptr<int> m_lifetime = std::make_shared<int>();
};
