// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DistanceText.h"

#include <cmath>

#include <QLocale>

namespace {

// Estimates a distance in metres from signal strength and formats distances as whole numbers in
// the chosen unit. Conversion to feet happens only while formatting, so callers pass metres: 2
// metres shows as 7 feet, rounded from 6.562.
constexpr double feetPerMeter = 3.281;

QString formattedNumber(double meters, DistanceType unit)
{
    const double value = unit == DistanceType::feet ? meters * feetPerMeter : meters;
    // Whole units in the locale's digits; no grouping, as before ("1234 m").
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', 0);
}

} // namespace

double estimatedDistance(int rssi)
{
    if (rssi == 0) {
        return -1.0;
    }
    // The ratio is 1 at -69 and grows as the signal weakens: -50 gives about 0.04 metres by the
    // first formula, -80 about 2.9 by the second.
    const double ratio = rssi / -69.0;
    if (ratio < 1.0) {
        return std::pow(ratio, 10.0);
    }
    return 0.89976 * std::pow(ratio, 7.7095) + 0.111;
}

std::optional<QString> listDistanceText(const Device& device, DistanceType unit)
{
    if (!device.rssi) {
        return std::nullopt;
    }
    return formattedNumber(estimatedDistance(*device.rssi), unit) + abbreviation(unit);
}

QString cardDistanceText(double meters, DistanceType unit)
{
    return formattedNumber(meters, unit) + QLatin1Char(' ') + abbreviation(unit);
}
