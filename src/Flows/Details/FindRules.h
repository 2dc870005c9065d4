// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QString>

/// How the find screen shows a device's signal: a percentage in tens and the scale of the circle
/// behind it, from 0.32 at the weakest to 0.95 at the strongest.
struct SignalLevel
{
    QString text;
    double circleScale = 0;

    bool operator==(const SignalLevel&) const = default;
};

namespace FindRules {

/// The circle's scale before any signal is known.
constexpr double initialCircleScale = 0.32;

/// The level shown for a signal strength in dBm. Values outside -100 to 90 dBm, such as the
/// radio's 127 for "no strength available", show the weakest level.
SignalLevel signalLevel(int rssi);

/// Whether the find sound is offered for a device advertised as `advertisedName`: only names that
/// look like headphones or speakers, compared case-sensitively. None without a name, when the
/// offer stays as it was.
std::optional<bool> offersFindSound(const std::optional<QString>& advertisedName);

} // namespace FindRules
