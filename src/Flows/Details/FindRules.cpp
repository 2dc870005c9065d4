// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FindRules.h"

#include <array>

namespace FindRules {

// Holds the find screen's rules as functions without state: one turns a signal strength into a
// percentage and a circle scale, the other tells from a device's name whether to offer the find
// sound.
SignalLevel signalLevel(int rssi)
{
    if (rssi < -100 || rssi > 90) {
        return {QStringLiteral("0%"), initialCircleScale};
    }
    // Tens of percent: 0 up to -95 dBm, then one more for each 5 dB, 10 from -49 dBm up.
    const int tens = rssi >= -49 ? 10 : (rssi + 99) / 5;
    // A reading of -72 dBm gives 27 / 5 = 5 tens, hence "50%" and a circle 0.315 above its initial
    // scale.
    return {QStringLiteral("%1%").arg(tens * 10), initialCircleScale + 0.063 * tens};
}

std::optional<bool> offersFindSound(const std::optional<QString>& advertisedName)
{
    // No name means no answer, which callers can tell from a plain no.
    if (!advertisedName) {
        return std::nullopt;
    }
    static constexpr std::array<QLatin1StringView, 13> audioNames = {
        QLatin1StringView("Pod"),           QLatin1StringView("JBL"),
        QLatin1StringView("head"),          QLatin1StringView("buds"),
        QLatin1StringView("True Wireless"), QLatin1StringView("Beats"),
        QLatin1StringView("earphones"),     QLatin1StringView("Bose"),
        QLatin1StringView("Freebuds"),      QLatin1StringView("Sony"),
        QLatin1StringView("Marshall"),      QLatin1StringView("Nothing Ear"),
        QLatin1StringView("Technics EAH"),
    };
    for (const QLatin1StringView name : audioNames) {
        // Matches any part of the name, with case: "My Pods" contains "Pod", but "my pods" does
        // not.
        if (advertisedName->contains(name, Qt::CaseSensitive)) {
            return true;
        }
    }
    return false;
}

} // namespace FindRules
