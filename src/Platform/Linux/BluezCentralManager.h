// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BluezTypes.h"
#include "Platform/CentralManager.h"

#include <memory>
#include <optional>

#include <QDBusConnection>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>

class BluezDiscovery;
class BluezObjects;

/// The radio over BlueZ: the first adapter bluetoothd has, its LE discovery, and its devices as
/// peripherals. A device is reported whenever it is heard, and when its name or connection
/// changes once it has been heard; devices already heard when scanning starts are reported then.
/// Only devices paired with this computer are connected. A device forgotten on the listener's
/// word is learnt anew from bluetoothd when it changes again.
class BluezCentralManager final : public CentralManager
{
    Q_OBJECT

public:
    explicit BluezCentralManager(const QDBusConnection& bus, QObject* parent = nullptr);
    ~BluezCentralManager() override;

    RadioState state() const override { return m_state; }
    void scanForPeripherals(ScanOptions options) override;
    void stopScan() override;
    bool isDiscovering() const override;
    void connectPeripheral(const QUuid& peripheral) override;
    void forgetPeripheral(const QUuid& peripheral) override;

private:
    struct Adapter
    {
        QString path;
        QString address;
        bool powered = false;
    };

    struct Device
    {
        std::shared_ptr<BluetoothPeripheral> peripheral;
        /// Strength of the latest advertisement; none until one is heard.
        std::optional<int> rssi;
        bool connected = false;
        bool paired = false;
        bool connectInFlight = false;
    };

    void ownerChanged();
    void snapshot(const DBusManagedObjects& objects);
    void interfacesAdded(const QString& path, const DBusInterfaceMap& interfaces);
    void interfacesRemoved(const QString& path, const QStringList& interfaces);
    void propertiesChanged(const QString& path, const QString& interface,
                           const QVariantMap& changed, const QStringList& invalidated);

    void addAdapter(const QString& path, const QVariantMap& properties);
    void useFirstAdapter();
    const Adapter* currentAdapter() const;
    /// Whether `path` is a device of the adapter in use: /org/bluez/hci0/dev_XX_XX_XX_XX_XX_XX.
    bool isDeviceOfAdapter(const QString& path) const;
    /// Says whether the device is new to us.
    bool addDevice(const QString& path, const QVariantMap& properties);
    /// Asks bluetoothd for a device it changed that we do not know (any more), and reports it.
    void learnDevice(const QString& path);
    void deviceChanged(Device& device, const QVariantMap& changed, const QStringList& invalidated);
    void forgetDevices();
    void connectFinished(const QString& path, const BluetoothPeripheral* peripheral);
    void report(const Device& device);
    void reportHeard(const QStringList& paths);
    void updateState();
    static void showConnection(Device& device);

    BluezObjects* m_objects;
    RadioState m_state = RadioState::unknown;
    bool m_ownerKnown = false;
    /// bluetoothd has listed its objects since it was last found.
    bool m_objectsKnown = false;
    bool m_accessDenied = false;
    /// Adapters in the order they were found.
    QList<Adapter> m_adapters;
    /// The adapter in use; empty while there is none.
    QString m_adapterPath;
    BluezDiscovery* m_discovery = nullptr;
    /// The options of the latest scan request.
    bool m_duplicateData = false;
    QString m_saidState;
    QHash<QString, Device> m_devices;
    QHash<QUuid, QString> m_paths;
    /// Devices asked for by `learnDevice`, until bluetoothd answers.
    QSet<QString> m_learning;
};
