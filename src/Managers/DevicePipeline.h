// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DeviceDatabase.h"
#include "ScanSchedule.h"
#include "SeparationPolicy.h"

#include <functional>
#include <memory>
#include <optional>

class AlertSnoozes;
class AppSettings;
class BluetoothManager;
class CentralManager;
class Clock;
class DeviceHasLeftUserRegionChecker;
class DeviceManager;
class DeviceRepository;
class LocationManager;
class NotificationCenter;
class NotificationManager;
class NotificationSaveDeviceManager;
class PermissionAlerts;
class PlatformLocationManager;
class SafePlaces;
class SavedDevicesManager;
class Scheduler;

/// Where the device pipeline's radio and positions come from. Each is made once, on first use,
/// and shared by everyone who needs it.
struct RadioAndPositions
{
    std::function<std::unique_ptr<CentralManager>()> makeCentralManager;
    std::function<std::unique_ptr<PlatformLocationManager>()> makePositions;
};

/// The device pipeline's shared objects: the scanner, the device manager, the notify lists, the
/// saved devices' manager, the notification manager and the left-behind checker, over one store
/// of saved devices. One
/// pipeline is made where the application starts and handed to everyone who needs them. Each
/// object is made on first use (making the scanner starts the radio) and lives as long as the
/// pipeline.
class DevicePipeline
{
public:
    /// What the pipeline is made from: this process's ports.
    struct Ports
    {
        Scheduler& scheduler;
        Clock& clock;
        AppSettings& settings;
        /// The saved devices.
        DeviceDatabase store;
        RadioAndPositions radio;
        /// None where nothing is ever notified (the terminal view).
        NotificationCenter* notificationCenter = nullptr;
    };

    explicit DevicePipeline(Ports ports);
    /// The left-behind rules: the settings' radius, and the look of `RadioRange`.
    static SeparationPolicy::Rules leftBehindRules(const AppSettings& settings,
                                                   const ScanBursts& bursts);
    ~DevicePipeline();
    DevicePipeline(const DevicePipeline&) = delete;
    DevicePipeline& operator=(const DevicePipeline&) = delete;

    /// Opens the store of saved devices, if that was not tried yet; why it cannot be used, if it
    /// cannot. Without a store the pipeline goes on with no saved devices.
    std::optional<QString> openStore() { return m_ports.store.open(); }
    QString storePath() const { return m_ports.store.databasePath(); }

    /// Where the scanner and the location services show their permission alerts; set before
    /// they are made.
    void setPermissionAlerts(PermissionAlerts* alerts) { m_alerts = alerts; }
    /// While `test` says that another process watches for devices left behind, the checker
    /// stands down, so that a departure is notified once; set before the checker is made.
    void setWatchedElsewhere(std::function<bool()> test) { m_watchedElsewhere = std::move(test); }

    BluetoothManager& bluetoothManager();
    DeviceManager& deviceManager();
    NotificationSaveDeviceManager& notifyLists();
    /// Saves, forgets and renames devices, with the notify lists in step; every screen shares it.
    SavedDevicesManager& savedDevices();
    /// Needs a notification service.
    NotificationManager& notificationManager();
    /// Where watched devices may stay without being told of.
    SafePlaces& safePlaces();
    /// Left-behind alerts the user put off.
    AlertSnoozes& snoozes();
    DeviceHasLeftUserRegionChecker& leftBehindChecker();
    /// When the scanner scans; it drives the scanner once that is made.
    ScanSchedule& scanSchedule() { return m_scanSchedule; }

    /// Made only where they have been asked for.
    BluetoothManager* existingBluetoothManager() const { return m_bluetoothManager.get(); }
    DeviceManager* existingDeviceManager() const { return m_deviceManager.get(); }

    /// The positioning service, made on first use and shared by every owner of positions.
    PlatformLocationManager& positions();
    /// An owner's access to the shared positioning service, with its own permission alert.
    std::unique_ptr<LocationManager> makeLocationManager();
    /// A notification manager of its own over the shared notification service, for a listener
    /// of its own; none where there is no notification service.
    std::unique_ptr<NotificationManager> makeNotificationManager();
    /// A repository over the shared store.
    std::unique_ptr<DeviceRepository> makeRepository();

    /// Empties the scanner's list, if there is a scanner: asking for one would start the radio.
    void clearScannedPeripherals();
    /// Publishes the device list now if a change waits for it.
    void publishWaitingList();
    /// Writes the positions of saved devices that still wait for the store.
    void writePendingPositions();
    /// Stops scanning and stores what waits, before the computer sleeps.
    void prepareForSleep();
    /// Scans again as before the sleep.
    void wake();

    Clock& clock() const { return m_ports.clock; }

private:
    Ports m_ports;
    PermissionAlerts* m_alerts = nullptr;
    std::function<bool()> m_watchedElsewhere;
    ScanSchedule m_scanSchedule;
    std::unique_ptr<PlatformLocationManager> m_positions;
    // Declared in the order they depend on one another, so each goes before what it uses.
    std::unique_ptr<BluetoothManager> m_bluetoothManager;
    std::unique_ptr<DeviceManager> m_deviceManager;
    std::unique_ptr<NotificationSaveDeviceManager> m_notifyLists;
    std::unique_ptr<SavedDevicesManager> m_savedDevices;
    std::unique_ptr<NotificationManager> m_notificationManager;
    std::unique_ptr<SafePlaces> m_safePlaces;
    std::unique_ptr<AlertSnoozes> m_snoozes;
    std::unique_ptr<DeviceHasLeftUserRegionChecker> m_leftBehindChecker;
};
