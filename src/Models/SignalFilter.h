// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

/// Smooths one device's signal strength: an exponential average whose time constant is in
/// seconds, so that it follows a device the same way at one advertisement a second and at twenty.
/// The radio's "no strength available" is never averaged in.
class SignalFilter
{
public:
    /// What the radio reports when it has no strength for an advertisement.
    static constexpr int noStrength = 127;
    /// The average forgets a value to 1/e in this time: long enough to calm the 10 dB jumps of a
    /// body or a wall between the phone and the device, short enough to follow a walking user.
    static constexpr double timeConstantSeconds = 2.0;
    /// After this long without a value the old average says nothing about where the device is:
    /// the next value starts afresh.
    static constexpr double restartAfterSeconds = 5.0;

    /// Takes the signal `rssi` (dBm) heard at `seconds` (any steady clock, increasing). Returns
    /// false, changing nothing, for `noStrength`.
    bool add(double seconds, int rssi);
    /// Forgets everything, as after a silence.
    void reset() { m_value.reset(); }

    /// The smoothed signal in dBm; none before the first value.
    std::optional<double> value() const { return m_value; }

private:
    std::optional<double> m_value;
    double m_lastSeconds = 0;
};
