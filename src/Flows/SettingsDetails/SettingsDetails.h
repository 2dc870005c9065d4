// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <variant>

#include <QList>
#include <QString>

/// One row of the device settings.
struct DeviceValue
{
    /// The device's name; a tap renames it.
    struct NameDevice
    {
        std::optional<QString> name;
        friend bool operator==(const NameDevice&, const NameDevice&) = default;
    };
    /// A title and its value, read only.
    struct Info
    {
        QString title;
        std::optional<QString> value;
        friend bool operator==(const Info&, const Info&) = default;
    };
    /// The "Notify When Lost" switch, in the state it was recorded in.
    struct Identifier
    {
        bool isOn = false;
        friend bool operator==(const Identifier&, const Identifier&) = default;
    };

    std::variant<NameDevice, Info, Identifier> value;

    static DeviceValue nameDevice(std::optional<QString> name)
    {
        return {NameDevice{std::move(name)}};
    }
    static DeviceValue info(QString title, std::optional<QString> value)
    {
        return {Info{std::move(title), std::move(value)}};
    }
    static DeviceValue identifier(bool isOn) { return {Identifier{isOn}}; }

    friend bool operator==(const DeviceValue&, const DeviceValue&) = default;
};

/// One section of the device settings, with its rows.
struct SettingsDetails
{
    enum class Kind {
        /// Name, signal level, identifier and connection.
        details,
        /// The "Notify When Lost" switch.
        notifications,
    };

    Kind kind;
    QList<DeviceValue> cells;

    static SettingsDetails details(QList<DeviceValue> cells)
    {
        return {Kind::details, std::move(cells)};
    }
    static SettingsDetails notifications(QList<DeviceValue> cells)
    {
        return {Kind::notifications, std::move(cells)};
    }

    friend bool operator==(const SettingsDetails&, const SettingsDetails&) = default;
};
