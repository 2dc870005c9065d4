// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Models/SignalTrend.h"

#include <cstdint>
#include <optional>
#include <vector>

/// The find screen's trend as it was before turns were found by a sequential test: a line fitted
/// to the whole walk, up to half a minute, with named thresholds on its slope, and a bend of the
/// latest seconds against the line before them that puts the direction in doubt for two seconds.
/// Kept only for the benchmark, so that its figures and the trend's come from one run.
class WholeWalkTrend
{
public:
    using Direction = SignalTrend::Direction;

    /// Signal older than this is not judged.
    static constexpr double longestWindowSeconds = 30.0;
    /// Nothing is judged before the values span this long and number this many.
    static constexpr double judgedAfterSeconds = 4.0;
    static constexpr int judgedAfterValues = 8;
    /// A direction is named once the slope is this many dB a second (a walk towards a device 30 m
    /// away gains about 0.3 dB a second)...
    static constexpr double enterSlope = 0.2;
    /// ...and this many standard errors from flat; more over a stretch of signal shorter than
    /// `fullWindowSeconds`, by the square root of how much shorter, as a few seconds of noise make
    /// a slope out of nothing more easily...
    static constexpr double enterConfidence = 2.25;
    static constexpr double fullWindowSeconds = 12.0;
    /// ...and kept while the slope still goes the same way by this many dB a second and this many
    /// standard errors.
    static constexpr double leaveSlope = 0.1;
    static constexpr double stayConfidence = 1.0;
    /// A bend is looked for in this much of the latest signal, at least this long ago and with at
    /// least this many values after it (fewer would make a bend out of noise)...
    static constexpr double bendSeconds = 4.0;
    static constexpr double shortestBendSeconds = 1.0;
    static constexpr int fewestBendValues = 5;
    /// ...against a line through this much signal before it (shorter than the whole walk: path
    /// loss goes with the logarithm of the distance, so a walk's signal bends by itself, most of
    /// all near the device)...
    static constexpr double bendLineSeconds = 12.0;
    /// ...and puts the direction in doubt once it is this many standard errors from the line: the
    /// trend holds still...
    static constexpr double bendConfidence = 4.0;
    /// ...for this long. Then, unless the signal since then lies against the line before the bend
    /// by this many standard errors, as after a turn, the direction comes back; otherwise the
    /// walk is judged afresh from the bend.
    static constexpr double doubtSeconds = 2.0;
    static constexpr double doubtEndsConfidence = 2.0;
    /// The spread of values around a line is taken to be at least this many dB, so that a steady,
    /// noiseless signal does not make a bend out of one value off by a dB.
    static constexpr double leastDeviation = 1.5;
    /// The most values kept; at higher rates the window holds the latest ones only.
    static constexpr int capacity = 1024;

    WholeWalkTrend();

    /// Takes the signal `dbm` heard at `seconds` (a steady clock, increasing).
    void add(double seconds, double dbm);
    /// Forgets every value: the direction is "hold still" until there are enough again.
    void reset();

    Direction direction() const { return m_direction; }
    /// dB a second, over the values that the direction is judged from; none until there is
    /// enough signal to judge.
    std::optional<double> slope() const { return m_slope; }

private:
    /// A value, relative to the origin, with the sums of every value kept up to and including it.
    struct Point
    {
        double t = 0;
        double x = 0;
        double sumT = 0;
        double sumX = 0;
        double sumTT = 0;
        double sumTX = 0;
        double sumXX = 0;
    };
    /// The sums over a run of values.
    struct Sums
    {
        double n = 0;
        double t = 0;
        double x = 0;
        double tt = 0;
        double tx = 0;
        double xx = 0;
    };
    /// A straight line fitted to a run of values.
    struct Fit
    {
        double meanT = 0;
        double meanX = 0;
        /// The sum of squared distances of the times from their mean.
        double spreadT = 0;
        double slope = 0;
        double standardError = 0;
        double deviation = 0;
    };

    /// A line through the signal before a bend, and the direction it went.
    struct Before
    {
        Fit line;
        double values = 0;
        /// The time of its last value.
        double end = 0;
        Direction direction = Direction::holdStill;
    };
    /// A bend against a direction: where it is, from the line before it, and how clear it is.
    struct Bend
    {
        std::uint64_t at = 0;
        Before before;
        double confidence = 0;
        /// When it was noticed, and the first value after that.
        double noticed = 0;
        std::uint64_t noticedAt = 0;
    };

    const Point& at(std::uint64_t index) const;
    void rebase();
    /// The values from `first` up to but not including `end`.
    Sums sums(std::uint64_t first, std::uint64_t end) const;
    static Fit fit(const Sums& sums);
    /// Whether the values from `index` to the newest are enough to judge.
    bool judgeable(std::uint64_t index) const;
    /// The clearest bend against the direction in the latest `bendSeconds`, if it can be told.
    std::optional<Bend> clearestBend();
    /// dB a second that the signal is taken to go on with after `before`.
    static double onward(const Before& before);
    /// Where the signal would be at `bend` had it gone on as `before`.
    static double levelAt(const Before& before, double bend);
    /// How many standard errors the values from `index` on leave `before` against its direction.
    double against(const Before& before, std::uint64_t index) const;
    /// The direction in doubt comes back, or the walk is judged afresh from the bend.
    void settleDoubt();
    void judge();

    std::vector<Point> m_points;
    /// Values ever added; the newest is `m_added - 1`, the oldest kept `m_oldest`.
    std::uint64_t m_added = 0;
    std::uint64_t m_oldest = 0;
    /// The direction is judged from the values from here on.
    std::uint64_t m_windowStart = 0;
    /// The first of the latest `bendSeconds`, and of the line before them.
    std::uint64_t m_bendStart = 0;
    std::uint64_t m_bendLineStart = 0;
    /// The bend that put the direction in doubt.
    std::optional<Bend> m_doubt;
    std::uint64_t m_addedSinceRebase = 0;
    double m_originT = 0;
    double m_originX = 0;
    std::optional<double> m_slope;
    Direction m_direction = Direction::holdStill;
};
