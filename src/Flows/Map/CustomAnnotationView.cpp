// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CustomAnnotationView.h"

namespace CustomAnnotationView {

// Gives the resource name of the pin image for a device kind; a title is first turned into a kind
// and then takes the same path.
QString image(DeviceKind kind)
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when a kind is added.
    switch (kind) {
    case DeviceKind::watch:
        return QStringLiteral("Map/mapWatch");
    case DeviceKind::book:
        return QStringLiteral("Map/mapLaptop");
    case DeviceKind::headphones:
        return QStringLiteral("Map/mapHeadphones");
    case DeviceKind::pad:
        return QStringLiteral("Map/mapPad");
    case DeviceKind::pods:
        return QStringLiteral("Map/mapPods");
    case DeviceKind::tv:
        return QStringLiteral("Map/mapTV");
    case DeviceKind::speaker:
        return QStringLiteral("Map/mapSpeaker");
    case DeviceKind::tag:
        return QStringLiteral("Map/mapTag");
    case DeviceKind::phone:
        return QStringLiteral("Map/mapPhone");
    case DeviceKind::pencil:
        return QStringLiteral("Map/mapPencil");
    case DeviceKind::bluetooth:
        // Leaves for the return below the switch, which also covers a value that matches no
        // enumerator.
        break;
    }
    return QStringLiteral("Map/mapBluetooth");
}

QString imageForTitle(const std::optional<QString>& title)
{
    return image(deviceKind(title));
}

} // namespace CustomAnnotationView
