// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MapGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace MapGeometry {

namespace {

// The equator's length in metres on the sphere that Web Mercator projects.
constexpr double equator = 40075016.685578488;
constexpr double metersPerFoot = 0.3048;
constexpr double feetPerMile = 5280;

// Side of the square world in points; it doubles with each whole zoom level, and fractional zooms
// work too.
double worldSize(double zoom)
{
    return tileSize * std::exp2(zoom);
}

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

/// The largest of 1, 2 and 5 times a power of ten that is at most `limit`.
double roundDown(double limit)
{
    // The limit must be positive for the logarithm. For 340 the power is 100: 500 is too long, 200
    // fits. For 140 neither fits, so 100 is returned.
    const double power = std::pow(10.0, std::floor(std::log10(limit)));
    for (const double step : {5.0, 2.0}) {
        if (step * power <= limit) {
            return step * power;
        }
    }
    return power;
}

QString number(double value)
{
    // Drops trailing zeros, giving "0.5" or "200"; values of a million or more would switch to
    // exponent form.
    return QString::number(value, 'g', 6);
}

} // namespace

// The origin is the north-west corner and y grows southwards. Longitude is not wrapped, so 190
// degrees lands past the right edge.
QPointF worldPoint(const Location& location, double zoom)
{
    const double size = worldSize(zoom);
    // At a pole the logarithm below would be infinite, so latitude is held to the projection's
    // limit.
    const double latitude = std::clamp(location.latitude, -maximumLatitude, maximumLatitude);
    const double x = (location.longitude + 180) / 360 * size;
    const double sine = std::sin(radians(latitude));
    const double y = (0.5 - std::log((1 + sine) / (1 - sine)) / (4 * std::numbers::pi)) * size;
    return {x, y};
}

Location location(const QPointF& point, double zoom)
{
    const double size = worldSize(zoom);
    // Points beyond either edge wrap round the world: a quarter world left of the origin gives
    // -90, then 270, and so longitude 90.
    double longitude = std::fmod(point.x() / size * 360, 360.0);
    if (longitude < 0) {
        longitude += 360;
    }
    const double n = std::numbers::pi * (1 - 2 * point.y() / size);
    const double latitude = std::atan(std::sinh(n)) * 180 / std::numbers::pi;
    return {std::clamp(latitude, -maximumLatitude, maximumLatitude), longitude - 180};
}

// Mercator stretches away from the equator: at latitude 60 a point covers half as many metres.
double metersPerPoint(double latitude, double zoom)
{
    return equator * std::cos(radians(latitude)) / worldSize(zoom);
}

double zoomToFit(const Location& center, double metersNorthSouth, double metersEastWest,
                 const QSizeF& viewSize)
{
    if (viewSize.isEmpty()) {
        return minimumZoom;
    }
    // The axis that needs more metres per point decides, so both spans fit.
    const double needed =
        std::max(metersEastWest / viewSize.width(), metersNorthSouth / viewSize.height());
    const double atZoomZero = metersPerPoint(center.latitude, 0);
    // Each zoom level halves the metres per point, so a ratio of 8 means zoom 3. Two zero spans
    // give infinity, which clamps to the maximum zoom.
    return std::clamp(std::log2(atZoomZero / needed), minimumZoom, maximumZoom);
}

ScaleBar scaleBar(double metersPerPoint, double maximumPoints, bool feet)
{
    // Written as negations so that NaN is turned away along with zero and negative values.
    if (!(metersPerPoint > 0) || !(maximumPoints > 0)) {
        return {};
    }
    const double maximumMeters = metersPerPoint * maximumPoints;
    if (!feet) {
        // At 3 metres per point and 100 points, 300 m rounds down to 200 m, drawn about 66.7
        // points long.
        const double meters = roundDown(maximumMeters);
        return {meters / metersPerPoint, meters >= 1000
                                             ? number(meters / 1000) + QStringLiteral(" km")
                                             : number(meters) + QStringLiteral(" m")};
    }
    const double maximumFeet = maximumMeters / metersPerFoot;
    // Miles start once a whole one fits, so 7000 ft gives "1 mi" and 4000 ft gives "2000 ft".
    if (maximumFeet >= feetPerMile) {
        const double miles = roundDown(maximumFeet / feetPerMile);
        return {miles * feetPerMile * metersPerFoot / metersPerPoint,
                number(miles) + QStringLiteral(" mi")};
    }
    const double feetLength = roundDown(maximumFeet);
    return {feetLength * metersPerFoot / metersPerPoint,
            number(feetLength) + QStringLiteral(" ft")};
}

} // namespace MapGeometry
