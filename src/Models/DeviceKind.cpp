#include "DeviceKind.h"

QString rawValue(DeviceKind kind) {
    switch (kind) {
    case DeviceKind::watch:
        return QStringLiteral("watch");
    case DeviceKind::book:
        return QStringLiteral("book");
    case DeviceKind::headphones:
        return QStringLiteral("headphones");
    case DeviceKind::pad:
        return QStringLiteral("pad");
    case DeviceKind::pods:
        return QStringLiteral("pods");
    case DeviceKind::tv:
        return QStringLiteral("tv");
    case DeviceKind::speaker:
        return QStringLiteral("speaker");
    case DeviceKind::tag:
        return QStringLiteral("tag");
    case DeviceKind::phone:
        return QStringLiteral("phone");
    case DeviceKind::pencil:
        return QStringLiteral("pencil");
    case DeviceKind::bluetooth:
        return QStringLiteral("bluetooth");
    }
    Q_UNREACHABLE();
}

std::optional<DeviceKind> deviceKindFromRawValue(const QString& raw) {
    for (const DeviceKind kind : allDeviceKinds) {
        if (rawValue(kind) == raw) {
            return kind;
        }
    }
    return std::nullopt;
}

QString icon(DeviceKind kind) {
    switch (kind) {
    case DeviceKind::watch:
        return QStringLiteral("BluetoothIcons/watches");
    case DeviceKind::book:
        return QStringLiteral("BluetoothIcons/laptops");
    case DeviceKind::headphones:
        return QStringLiteral("BluetoothIcons/headphones");
    case DeviceKind::pad:
        return QStringLiteral("BluetoothIcons/pads");
    case DeviceKind::pods:
        return QStringLiteral("BluetoothIcons/pods");
    case DeviceKind::tv:
        return QStringLiteral("BluetoothIcons/tv");
    case DeviceKind::speaker:
        return QStringLiteral("BluetoothIcons/speakers");
    case DeviceKind::tag:
        return QStringLiteral("BluetoothIcons/tags");
    case DeviceKind::phone:
        return QStringLiteral("BluetoothIcons/phones");
    case DeviceKind::pencil:
        return QStringLiteral("BluetoothIcons/pens");
    case DeviceKind::bluetooth:
        return QStringLiteral("BluetoothIcons/bluetooth");
    }
    Q_UNREACHABLE();
}

DeviceKind deviceKind(const std::optional<QString>& advertisedName) {
    if (!advertisedName) {
        return DeviceKind::bluetooth;
    }
    const QString lowered = advertisedName->toLower();
    for (const DeviceKind kind : allDeviceKinds) {
        if (lowered.contains(rawValue(kind))) {
            return kind;
        }
    }
    return DeviceKind::bluetooth;
}
