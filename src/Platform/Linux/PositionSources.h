// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QGeoPositionInfoSource;

/// Where positions come from.
namespace PositionSources {

/// The system's positioning service (GeoClue); none when Qt has no plugin for one.
QGeoPositionInfoSource* system();

/// Metres of error of one satellite's range, which NMEA's dilution of precision multiplies into
/// a fix's accuracy.
inline constexpr double userEquivalentRangeError = 5.1;

/// A recorded NMEA track, replayed at the pace it was recorded; none, with the reason in
/// `error`, when the file cannot be read.
QGeoPositionInfoSource* nmeaTrack(const QString& path, QString* error);

} // namespace PositionSources
