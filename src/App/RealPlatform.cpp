// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RealPlatform.h"

#include "Platform/Linux/BluezCentralManager.h"
#include "Platform/Linux/PositionSources.h"
#include "Platform/Linux/QtLocationManager.h"

#include <QDBusConnection>
#include <QGeoPositionInfoSource>

namespace RealPlatform {

std::optional<RadioAndPositions> radioAndPositions(const QString& nmeaPath, QString* error)
{
    RadioAndPositions ports;
    ports.makeCentralManager = [] {
        return std::make_unique<BluezCentralManager>(QDBusConnection::systemBus());
    };
    if (nmeaPath.isEmpty()) {
        ports.makePositions = [] {
            return std::make_unique<QtLocationManager>(PositionSources::system());
        };
        return ports;
    }
    // Read once now, so that a track that cannot be read stops the start with a clear message.
    QGeoPositionInfoSource* const probe = PositionSources::nmeaTrack(nmeaPath, error);
    if (!probe) {
        return std::nullopt;
    }
    delete probe;
    ports.makePositions = [nmeaPath] {
        return std::make_unique<QtLocationManager>(PositionSources::nmeaTrack(nmeaPath, nullptr));
    };
    return ports;
}

} // namespace RealPlatform
