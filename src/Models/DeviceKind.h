// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>

#include <QString>

/// The kind of a device, found from its advertised name. Declaration order is the order in which
/// the kind rule tests the keywords ("headphones" before "phone", which it contains).
enum class DeviceKind {
    watch,
    book,
    headphones,
    pad,
    pods,
    tv,
    speaker,
    tag,
    phone,
    pencil,
    bluetooth,
};

inline constexpr std::array allDeviceKinds = {
    DeviceKind::watch, DeviceKind::book,   DeviceKind::headphones, DeviceKind::pad,
    DeviceKind::pods,  DeviceKind::tv,     DeviceKind::speaker,    DeviceKind::tag,
    DeviceKind::phone, DeviceKind::pencil, DeviceKind::bluetooth,
};

/// The keyword of a kind, which is also its raw value.
QString rawValue(DeviceKind kind);

/// The kind whose raw value is exactly `raw` (case-sensitive), if any.
std::optional<DeviceKind> deviceKindFromRawValue(const QString& raw);

/// Image name of the kind's icon.
QString icon(DeviceKind kind);

/// The first kind, in declaration order, whose keyword the lower-cased advertised name contains;
/// `bluetooth` when there is no name or nothing matches.
DeviceKind deviceKind(const std::optional<QString>& advertisedName);
