// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Models/SignalTrend.h"

#include <array>
#include <optional>

/// The find screen's trend as it was before it judged a walk from all of it: the slope of a
/// straight line fitted by least squares to the last eight seconds of signal, judged with
/// hysteresis. Kept only for the benchmark, so that its figures and the trend's come from one
/// run.
class EightSecondTrend
{
public:
    using Direction = SignalTrend::Direction;

    /// The line is fitted over this much of the latest signal...
    static constexpr double windowSeconds = 8.0;
    /// ...stretched to hold at least this many values, so that a device heard once a second is
    /// judged from enough of them.
    static constexpr int minimumValues = 20;
    /// Nothing is judged before the values span this long and number this many.
    static constexpr double judgedAfterSeconds = 4.0;
    static constexpr int judgedAfterValues = 8;
    /// Warmer or colder once the signal changes by this many dB a second (a slow walk towards a
    /// device gains about 1 dB a second)...
    static constexpr double enterSlope = 0.3;
    /// ...and while it still changes by this many, in the same direction.
    static constexpr double leaveSlope = 0.1;
    /// A new direction also needs a slope this many standard errors from flat: with few or
    /// noisy values the answer stays "hold still".
    static constexpr double confidence = 3.0;
    /// The most values kept; at higher rates the window holds the latest ones only.
    static constexpr int capacity = 256;

    /// Takes the signal `dbm` heard at `seconds` (a steady clock, increasing).
    void add(double seconds, double dbm);
    /// Forgets every value: the direction is "hold still" until there are enough again.
    void reset();

    Direction direction() const { return m_direction; }
    /// dB a second; none until there is enough signal to judge.
    std::optional<double> slope() const { return m_slope; }

private:
    struct Point
    {
        double t = 0;
        double x = 0;
    };

    void removeOldest();
    void recomputeSums();
    void judge();

    std::array<Point, capacity> m_points{};
    int m_first = 0;
    int m_count = 0;
    /// Removals since the sums were last computed afresh; removing by subtraction drifts.
    int m_removals = 0;
    // Sums over the kept values, relative to the origin so they stay small.
    double m_originT = 0;
    double m_originX = 0;
    double m_sumT = 0;
    double m_sumX = 0;
    double m_sumTT = 0;
    double m_sumTX = 0;
    double m_sumXX = 0;
    std::optional<double> m_slope;
    Direction m_direction = Direction::holdStill;
};
