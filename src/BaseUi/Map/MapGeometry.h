// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Models/Location.h"

#include <QPointF>
#include <QSizeF>
#include <QString>

/// Web Mercator as tile maps use it: the world is a square of 256 x 2^zoom points at a zoom.
namespace MapGeometry {

inline constexpr double tileSize = 256;
inline constexpr double minimumZoom = 0;
inline constexpr double maximumZoom = 20;
/// Beyond this the projection goes to infinity; maps stop here.
inline constexpr double maximumLatitude = 85.05112878;

/// Where `location` is in the world square at `zoom`.
QPointF worldPoint(const Location& location, double zoom);
/// The location at `point` of the world square at `zoom`; longitudes wrap into [-180, 180).
Location location(const QPointF& point, double zoom);

/// Ground metres that one point covers at `latitude` and `zoom`.
double metersPerPoint(double latitude, double zoom);

/// The zoom at which a region of `metersNorthSouth` by `metersEastWest` around `center` fits
/// whole into a view of `viewSize`.
double zoomToFit(const Location& center, double metersNorthSouth, double metersEastWest,
                 const QSizeF& viewSize);

/// A scale bar: a round length (1, 2 or 5 times a power of ten) in metres or feet, at most
/// `maximumPoints` long.
struct ScaleBar
{
    double points = 0;
    QString text;
};
ScaleBar scaleBar(double metersPerPoint, double maximumPoints, bool feet);

} // namespace MapGeometry
