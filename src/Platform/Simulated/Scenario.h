// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Models/Location.h"
#include "Models/Peripheral.h"
#include "Platform/CentralManager.h"
#include "Platform/PlatformLocationManager.h"

#include <optional>
#include <variant>

#include <QList>
#include <QString>
#include <QUuid>

/// A recorded or invented timeline of what the radio hears and where the phone is, replayed by
/// the simulated ports. The file format is described in the README.
struct Scenario
{
    struct BluetoothChange
    {
        RadioState state;
    };
    struct PermissionChange
    {
        PositionsPermission permission;
    };
    struct PositionChange
    {
        Location position;
    };
    struct Advertisement
    {
        QUuid id;
        std::optional<QString> name;
        int rssi = 0;
        PeripheralState state = PeripheralState::disconnected;
        /// When set, the peripheral keeps advertising at this interval (seconds), with its
        /// current name, until it goes silent or advertises anew.
        std::optional<double> every;
    };
    struct NameChange
    {
        QUuid id;
        std::optional<QString> name;
    };
    struct Silence
    {
        QUuid id;
    };
    using Change = std::variant<BluetoothChange, PermissionChange, PositionChange, Advertisement,
                                NameChange, Silence>;

    struct Event
    {
        /// Seconds from the start.
        double at = 0;
        Change change;
    };

    struct SavedDevice
    {
        QUuid id;
        std::optional<QString> name;
        std::optional<Location> location;
    };

    /// In order of time; events at the same time in file order.
    QList<Event> events;
    /// When set, the timeline starts again this many seconds after each start.
    std::optional<double> repeatAfter;
    /// Applied only when the data folder is new.
    QList<SavedDevice> savedDevices;
    QList<QUuid> notifyWhenLost;

    /// Seconds from the start to the last event.
    double duration() const { return events.isEmpty() ? 0 : events.constLast().at; }
};
