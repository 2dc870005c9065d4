// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeviceKind.h"

namespace {

// Maps each device kind to its keyword and icon through one table indexed by the enum value. The
// same keyword serves as the raw value, matched exactly, and as the text searched for in
// advertised names.
struct KindNames
{
    const char* rawValue;
    const char* icon;
};

// In declaration order of DeviceKind.
constexpr KindNames kindNames[] = {
    {"watch", "BluetoothIcons/watches"},
    {"book", "BluetoothIcons/laptops"},
    {"headphones", "BluetoothIcons/headphones"},
    {"pad", "BluetoothIcons/pads"},
    {"pods", "BluetoothIcons/pods"},
    {"tv", "BluetoothIcons/tv"},
    {"speaker", "BluetoothIcons/speakers"},
    {"tag", "BluetoothIcons/tags"},
    {"phone", "BluetoothIcons/phones"},
    {"pencil", "BluetoothIcons/pens"},
    {"bluetooth", "BluetoothIcons/bluetooth"},
};
// Catches a kind added without a row, but not rows in the wrong order, which would swap keywords
// and icons silently.
static_assert(std::size(kindNames) == allDeviceKinds.size());

const KindNames& namesOf(DeviceKind kind)
{
    return kindNames[static_cast<std::size_t>(kind)];
}

} // namespace

QString rawValue(DeviceKind kind)
{
    return QString::fromLatin1(namesOf(kind).rawValue);
}

std::optional<DeviceKind> deviceKindFromRawValue(const QString& raw)
{
    for (const DeviceKind kind : allDeviceKinds) {
        if (raw == QLatin1String(namesOf(kind).rawValue)) {
            return kind;
        }
    }
    return std::nullopt;
}

QString icon(DeviceKind kind)
{
    return QString::fromLatin1(namesOf(kind).icon);
}

DeviceKind deviceKind(const std::optional<QString>& advertisedName)
{
    if (!advertisedName) {
        return DeviceKind::bluetooth;
    }
    const QString lowered = advertisedName->toLower();
    for (const DeviceKind kind : allDeviceKinds) {
        // The first match wins: "TV Speaker" is lowered to "tv speaker" and gives `tv`, which is
        // declared before `speaker`. A keyword that contains another must therefore be declared
        // earlier.
        if (lowered.contains(QLatin1String(namesOf(kind).rawValue))) {
            return kind;
        }
    }
    return DeviceKind::bluetooth;
}
