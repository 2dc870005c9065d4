#pragma once

#include "Models/Device.h"
#include "Models/Peripheral.h"
#include "Platform/CentralManager.h"

#include <memory>

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

class PermissionAlerts;
class Scheduler;

/// Listener of the scanner: receives the full device list after every accepted discovery.
class BluetoothManagerDelegate
{
public:
    virtual ~BluetoothManagerDelegate() = default;
    /// One device per listed peripheral, in order of first discovery; the list is the
    /// listener's to keep.
    virtual void didUpdateDevices(QList<DevicePtr> devices) = 0;
    /// True when Bluetooth is usable; false when it is off or not permitted.
    virtual void didChangeBluetoothAvailability(bool available) = 0;
};

/// The Bluetooth scanner: keeps one entry per named peripheral the radio hears, in order of
/// first discovery, and hands the whole list to its listener after every discovery.
class BluetoothManager final : public CentralManagerDelegate
{
public:
    BluetoothManager(std::unique_ptr<CentralManager> centralManager, Scheduler& scheduler,
                     PermissionAlerts* alerts = nullptr);
    ~BluetoothManager() override;
    BluetoothManager(const BluetoothManager&) = delete;
    BluetoothManager& operator=(const BluetoothManager&) = delete;

    /// Shows the Bluetooth alert over `screen` when the radio is off or not permitted.
    void checkBluetoothAccess(QObject* screen);

    /// A device per listed peripheral, with its current name and state.
    QList<DevicePtr> makeDevices() const;

    const QList<Peripheral>& peripherals() const { return m_peripherals; }
    /// Empties the list; the next discoveries fill it again.
    void clearPeripherals();

    BluetoothManagerDelegate* delegate = nullptr;
    /// The screen the Bluetooth alert is shown over; forgotten when the screen goes away.
    QPointer<QObject> viewControllerToShow;
    const std::unique_ptr<CentralManager> centralManager;

private:
    void centralManagerDidUpdateState() override;
    void didDiscoverPeripheral(const std::shared_ptr<const BluetoothPeripheral>& peripheral,
                               int rssi) override;

    Scheduler& m_scheduler;
    PermissionAlerts* m_alerts;
    QList<Peripheral> m_peripherals;
    QHash<QUuid, qsizetype> m_indexById;
    // Queued steps check it so that none runs after the scanner is gone.
    std::shared_ptr<int> m_lifetime = std::make_shared<int>();
};
