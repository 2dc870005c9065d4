// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RadiusSteps.h"

#include "Models/Localizable.h"

#include <cmath>

#include <QLocale>

namespace {

constexpr double feetPerMeter = 3.281;
constexpr double metresPerMile = 1609.344;
/// From here on a radius reads in kilometres or miles: four-digit metres or feet are hard to
/// take in at a glance.
constexpr double longRadius = 1000;

QString number(double value, int decimals)
{
    // "1.0 km" reads as "1 km"; "1.5 km" keeps its decimal.
    const double rounded = std::round(value * std::pow(10, decimals)) / std::pow(10, decimals);
    const bool whole = rounded == std::floor(rounded);
    return QLocale().toString(rounded, 'f', whole ? 0 : decimals);
}

} // namespace

namespace RadiusSteps {

int nearest(double radius)
{
    int best = 0;
    for (int i = 1; i < static_cast<int>(metres.size()); ++i) {
        if (std::abs(metres[static_cast<std::size_t>(i)] - radius) <
            std::abs(metres[static_cast<std::size_t>(best)] - radius)) {
            best = i;
        }
    }
    return best;
}

QString text(double radius, DistanceType unit)
{
    const bool isLong = radius >= longRadius;
    switch (unit) {
    case DistanceType::meter:
        return isLong ? Localizable::text("leftBehind.kilometres").arg(number(radius / 1000, 1))
                      : Localizable::text("leftBehind.metres").arg(number(radius, 0));
    case DistanceType::feet:
        return isLong ? Localizable::text("leftBehind.miles").arg(number(radius / metresPerMile, 1))
                      : Localizable::text("leftBehind.feet").arg(number(radius * feetPerMeter, 0));
    }
    return {};
}

} // namespace RadiusSteps
