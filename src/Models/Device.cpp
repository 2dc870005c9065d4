// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Device.h"

#include "Peripheral.h"

#include <utility>

namespace {

// Builds devices from given values or from a scanned peripheral, and derives kind and icon from
// the advertised name. A scanned device starts with the same text in `name` and `oldName`; the
// kind reads only `oldName`, so writing `name` leaves it alone.
const QString noNameText = QStringLiteral("no name");

} // namespace

Device::Device(const QUuid& id, std::optional<QString> name, std::optional<int> rssi,
               std::optional<Location> location, std::optional<int> isConnecting,
               std::optional<QString> oldName, std::optional<QString> streetName,
               std::optional<QString> cityName, std::optional<double> distanceCoordinate)
    : id(id)
    , name(std::move(name))
    , rssi(rssi)
    , location(location)
    , isConnecting(isConnecting)
    , oldName(std::move(oldName))
    , streetName(std::move(streetName))
    , cityName(std::move(cityName))
    , distanceCoordinate(distanceCoordinate)
{}

Device& Device::appendScanned(std::vector<Device>& devices, const Peripheral& peripheral)
{
    const BluetoothPeripheral& radio = *peripheral.peripheral;
    const QString& advertised = radio.name ? *radio.name : noNameText;
    // The returned reference lasts until the vector reallocates, so a caller that keeps it must
    // reserve room first, as `makeDeviceList` does.
    return devices.emplace_back(radio.identifier, advertised, peripheral.rssi, std::nullopt,
                                static_cast<int>(radio.state), advertised);
}

QString Device::noName()
{
    return noNameText;
}

DeviceKind Device::kind() const
{
    // The "no name" text contains no keyword, so such a device gets `bluetooth`.
    return deviceKind(oldName);
}

QString Device::kindIcon() const
{
    return icon(kind());
}
