// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DeviceKind.h"
#include "Location.h"

#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QUuid>

struct Peripheral;

/// One Bluetooth device as the application knows it. Shared by reference (`DevicePtr`) between
/// every list and screen that holds it, so a write to a field is seen by all of them.
class Device
{
public:
    Device(const QUuid& id, std::optional<QString> name = {}, std::optional<int> rssi = {},
           std::optional<Location> location = {}, std::optional<int> isConnecting = {},
           std::optional<QString> oldName = {}, std::optional<QString> streetName = {},
           std::optional<QString> cityName = {}, std::optional<double> distanceCoordinate = {});

    /// Makes the scanner's device at the end of `devices`: the peripheral's current advertised
    /// name (or "no name"), the entry's signal strength and the peripheral's current state.
    static Device& appendScanned(std::vector<Device>& devices, const Peripheral& peripheral);

    /// Text that stands for a peripheral that advertises no name.
    static QString noName();

    const QUuid id;
    std::optional<QString> name;
    std::optional<int> rssi;
    std::optional<Location> location;
    std::optional<QDateTime> lastScanned;
    std::optional<int> isConnecting;
    std::optional<QString> newName;
    std::optional<QString> oldName;
    std::optional<QString> streetName;
    std::optional<QString> cityName;
    std::optional<double> distanceCoordinate;

    /// Found from the advertised name (`oldName`), so a renamed device keeps its kind.
    DeviceKind kind() const;
    QString kindIcon() const;

    /// Same identity and same shown name; two absent names are equal.
    friend bool operator==(const Device& a, const Device& b)
    {
        return a.id == b.id && a.name == b.name;
    }
};

using DevicePtr = std::shared_ptr<Device>;

/// One device per item, each made by `make(block, item)`, which emplaces it at the end of the
/// block. Lists of a whole crowd are made several times a second, so their devices share one
/// allocation that lives as long as any of them is held; each is still an object of its own.
template <typename Items, typename Make>
QList<DevicePtr> makeDeviceList(const Items& items, Make make)
{
    const auto block = std::make_shared<std::vector<Device>>();
    block->reserve(static_cast<size_t>(std::size(items)));
    QList<DevicePtr> devices(static_cast<qsizetype>(std::size(items)));
    DevicePtr* out = devices.data();
    for (const auto& item : items) {
        Device& device = make(*block, item);
        *out++ = DevicePtr(block, &device);
    }
    return devices;
}

inline size_t qHash(const Device& device, size_t seed = 0) noexcept
{
    return device.name ? qHashMulti(seed, device.id, true, *device.name)
                       : qHashMulti(seed, device.id, false);
}
