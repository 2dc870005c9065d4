// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DevicePipeline.h"

#include "AlertSnoozes.h"
#include "AppSettings.h"
#include "BluetoothManager.h"
#include "DeviceHasLeftUserRegionChecker.h"
#include "DeviceManager.h"
#include "DeviceRepository.h"
#include "LocationManager.h"
#include "NotificationManager.h"
#include "NotificationSaveDeviceManager.h"
#include "Platform/PlatformLocationManager.h"
#include "RadioRange.h"
#include "SafePlaces.h"
#include "SavedDevicesManager.h"

#include <QtGlobal>

// Builds the objects of the device pipeline on demand and wires them together. Each shared
// accessor fills its own pointer on the first call and returns the same object afterwards, pulling
// in what that object needs through the other accessors. The make functions instead hand out a new
// object per call, over the shared positions, notification service or store. The scan schedule
// exists from construction and takes hold of the scanner once there is one. The housekeeping calls
// at the end work on existing objects only.
SeparationPolicy::Rules DevicePipeline::leftBehindRules(const AppSettings& settings,
                                                        const ScanBursts& bursts)
{
    SeparationPolicy::Rules rules;
    rules.radius = settings.leftBehindRadius();
    rules.lookLength = RadioRange::lookLength(bursts);
    return rules;
}

// The schedule is built from `m_ports`, not from the parameter, which has already been moved from.
// This relies on `m_ports` being declared before `m_scanSchedule`.
DevicePipeline::DevicePipeline(Ports ports)
    : m_ports(std::move(ports))
    , m_scanSchedule(m_ports.scheduler, ScanBursts::fromSettings(m_ports.settings))
{}

// Defaulted here because the owned types are only forward-declared in the header, and a
// `unique_ptr` needs the complete type to delete its object.
DevicePipeline::~DevicePipeline() = default;

BluetoothManager& DevicePipeline::bluetoothManager()
{
    if (!m_bluetoothManager) {
        m_bluetoothManager = std::make_unique<BluetoothManager>(m_ports.radio.makeCentralManager(),
                                                                m_ports.scheduler, m_alerts);
        m_scanSchedule.drive(*m_bluetoothManager);
    }
    return *m_bluetoothManager;
}

DeviceManager& DevicePipeline::deviceManager()
{
    if (!m_deviceManager) {
        // Asking for the device manager also makes the scanner and the positioning service.
        m_deviceManager =
            std::make_unique<DeviceManager>(bluetoothManager(), makeLocationManager(),
                                            makeRepository(), m_ports.scheduler, m_ports.clock);
        m_deviceManager->followRange(RadioRange(m_scanSchedule));
    }
    return *m_deviceManager;
}

NotificationSaveDeviceManager& DevicePipeline::notifyLists()
{
    if (!m_notifyLists) {
        m_notifyLists = std::make_unique<NotificationSaveDeviceManager>(m_ports.settings);
    }
    return *m_notifyLists;
}

SavedDevicesManager& DevicePipeline::savedDevices()
{
    if (!m_savedDevices) {
        m_savedDevices = std::make_unique<SavedDevicesManager>(makeRepository(), notifyLists());
    }
    return *m_savedDevices;
}

NotificationManager& DevicePipeline::notificationManager()
{
    if (!m_notificationManager) {
        // `qFatal` ends the process, so the dereference below never meets a null pointer. Callers
        // that can do without notifications use `makeNotificationManager`, which returns null
        // instead.
        if (!m_ports.notificationCenter) {
            qFatal("Notifications were asked for where there is no notification service.");
        }
        m_notificationManager = std::make_unique<NotificationManager>(*m_ports.notificationCenter);
    }
    return *m_notificationManager;
}

SafePlaces& DevicePipeline::safePlaces()
{
    if (!m_safePlaces) {
        m_safePlaces = std::make_unique<SafePlaces>(m_ports.settings);
    }
    return *m_safePlaces;
}

AlertSnoozes& DevicePipeline::snoozes()
{
    if (!m_snoozes) {
        m_snoozes = std::make_unique<AlertSnoozes>(m_ports.settings);
    }
    return *m_snoozes;
}

DeviceHasLeftUserRegionChecker& DevicePipeline::leftBehindChecker()
{
    if (!m_leftBehindChecker) {
        // Brings up the scanner, the positions and the notification manager as well, so without a
        // notification service this ends in the `qFatal` above.
        m_leftBehindChecker = std::make_unique<DeviceHasLeftUserRegionChecker>(
            makeLocationManager(), makeRepository(), notifyLists(), notificationManager(),
            DeviceHasLeftUserRegionChecker::Radio{bluetoothManager(), m_scanSchedule,
                                                  m_ports.scheduler, m_ports.clock},
            DeviceHasLeftUserRegionChecker::Safeguards{safePlaces(), snoozes()},
            leftBehindRules(m_ports.settings, m_scanSchedule.bursts()));
        m_leftBehindChecker->standDownWhile(m_watchedElsewhere);
        // The rules above hold the radius as it was at creation; this function reads the setting
        // afresh at each call. It refers to the settings directly, so they must outlive the
        // checker.
        m_leftBehindChecker->followRadius(
            [&settings = m_ports.settings] { return settings.leftBehindRadius(); });
    }
    return *m_leftBehindChecker;
}

PlatformLocationManager& DevicePipeline::positions()
{
    if (!m_positions) {
        m_positions = m_ports.radio.makePositions();
    }
    return *m_positions;
}

std::unique_ptr<LocationManager> DevicePipeline::makeLocationManager()
{
    // The result refers to the pipeline's positioning service, so whoever owns it must let it go
    // before the pipeline is destroyed.
    return std::make_unique<LocationManager>(positions(), m_alerts);
}

std::unique_ptr<NotificationManager> DevicePipeline::makeNotificationManager()
{
    if (!m_ports.notificationCenter) {
        return nullptr;
    }
    return std::make_unique<NotificationManager>(*m_ports.notificationCenter);
}

std::unique_ptr<DeviceRepository> DevicePipeline::makeRepository()
{
    return std::make_unique<DeviceRepository>(m_ports.store);
}

void DevicePipeline::clearScannedPeripherals()
{
    if (m_bluetoothManager) {
        m_bluetoothManager->clearPeripherals();
    }
}

void DevicePipeline::publishWaitingList()
{
    // Tests the pointer because `deviceManager()` would create the manager, and with it the
    // scanner, just to find nothing waiting.
    if (m_deviceManager) {
        m_deviceManager->publishWaitingList();
    }
}

void DevicePipeline::writePendingPositions()
{
    if (m_deviceManager) {
        m_deviceManager->writePendingPositions();
    }
}

void DevicePipeline::prepareForSleep()
{
    // Scanning stops first, so that the flushes below come after the last scan rather than in the
    // middle of one.
    m_scanSchedule.setAsleep(true);
    publishWaitingList();
    writePendingPositions();
}

void DevicePipeline::wake()
{
    m_scanSchedule.setAsleep(false);
}
