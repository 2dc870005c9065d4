// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Managers/BluetoothManager.h"
#include "Managers/PermissionAlerts.h"
#include "Platform/Simulated/SimulatedWorld.h"
#include "Platform/Simulated/VirtualTime.h"

#include <vector>

#include <QList>
#include <QPointer>

#include <gtest/gtest.h>

/// Alerts that are only recorded, with the screen they were raised over.
struct RecordedAlerts : PermissionAlerts
{
    void showLocationPermissionAlert(QObject* screen) override { locationAlerts.append(screen); }
    void showBluetoothAlert(QObject* screen, RadioState state) override
    {
        bluetoothAlerts.append(screen);
        bluetoothStates.append(state);
    }

    QList<QObject*> locationAlerts;
    QList<QObject*> bluetoothAlerts;
    QList<RadioState> bluetoothStates;
};

/// Records what the scanner signals: at each discovery, the scanner's list as it is then.
struct RecordedScans
{
    void listen(BluetoothManager& to)
    {
        scanner = &to;
        QObject::connect(&to, &BluetoothManager::advertisementHeard, &to,
                         [this](const Advertisement&) { updates.append(scanner->makeDevices()); });
        QObject::connect(&to, &BluetoothManager::bluetoothAvailabilityChanged, &to,
                         [this](bool available) { availability.push_back(available); });
    }

    const BluetoothManager* scanner = nullptr;
    QList<QList<DevicePtr>> updates;
    std::vector<bool> availability;
};

/// A simulated world in virtual time.
class SimulatedWorldTest : public ::testing::Test
{
protected:
    static QUuid uuid(int n)
    {
        return QUuid(static_cast<uint>(n), 0x1234, 0x4abc, 0x80, 0, 0, 0, 0, 0, 0,
                     static_cast<uchar>(n));
    }

    void powerOn()
    {
        world.setBluetoothState(RadioState::on);
        time.runDue();
    }

    void hear(int n, const std::optional<QString>& name, int rssi,
              PeripheralState state = PeripheralState::disconnected)
    {
        world.advertise(uuid(n), name, rssi, state);
    }

    VirtualTime time;
    SimulatedWorld world{time};
    RecordedAlerts alerts;
};
