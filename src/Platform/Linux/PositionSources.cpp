// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PositionSources.h"

#include <QFile>
#include <QGeoPositionInfoSource>
#include <QNmeaPositionInfoSource>

namespace PositionSources {

QGeoPositionInfoSource* system()
{
    // GeoClue lets an application in by its desktop file's name.
    const QVariantMap parameters{{QStringLiteral("desktopId"), QStringLiteral("wendlebrook")}};
    return QGeoPositionInfoSource::createDefaultSource(parameters, nullptr);
}

QGeoPositionInfoSource* nmeaTrack(const QString& path, QString* error)
{
    auto* source = new QNmeaPositionInfoSource(QNmeaPositionInfoSource::SimulationMode);
    // Without a range error NMEA fixes carry no accuracy; with it, their dilution of precision
    // gives one. The figure is a typical receiver's under open sky.
    source->setUserEquivalentRangeError(userEquivalentRangeError);
    auto* file = new QFile(path, source);
    if (!file->open(QIODevice::ReadOnly)) {
        if (error) {
            *error =
                QStringLiteral("Cannot read the NMEA track %1: %2").arg(path, file->errorString());
        }
        delete source;
        return nullptr;
    }
    source->setDevice(file);
    return source;
}

} // namespace PositionSources
