// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Models/SignalFilter.h"
#include "Models/SignalTrend.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <random>
#include <vector>

/// Walks with a device's signal as the find screen hears it, for the trend's tests and its
/// benchmark: the true signal along the walk, the radio's noise on it, advertisements that come
/// without a strength, and what the trend said along the way.
namespace SignalWalks {

using Direction = SignalTrend::Direction;

/// The signal `metres` from a device: log-distance path loss with the free-space exponent 2, from
/// -59 dBm at one metre.
inline double pathLoss(double metres)
{
    return -59.0 - 10.0 * 2.0 * std::log10(metres);
}

struct Walk
{
    double perSecond = 10;
    /// The true signal goes in a straight line from `from` to `to` dBm over `seconds`...
    double from = -70;
    double to = -70;
    double seconds = 30;
    /// ...under Gaussian noise of this many dB...
    double noise = 6;
    /// ...with this share of advertisements carrying no strength (the radio's 127)...
    double withoutStrength = 0;
    /// ...unless the walker's distance from the device is given, in metres at a time from the
    /// start: then the signal follows `pathLoss`.
    std::function<double(double)> metres = {};
    /// When the walker turns round, if they do.
    std::optional<double> turnAt = {};
    unsigned seed = 20240611;

    double signalAt(double t) const
    {
        return metres ? pathLoss(metres(t)) : from + (to - from) * t / seconds;
    }
    /// The way the walker is going at `t`: towards the device is warmer.
    Direction truthAt(double t) const
    {
        const double step = 1e-3;
        const double change = signalAt(std::min(t + step, seconds)) - signalAt(t);
        return change > 1e-9    ? Direction::warmer
               : change < -1e-9 ? Direction::colder
                                : Direction::holdStill;
    }
};

/// The walks that the guide is judged on: at a walking pace of 1 m/s, five advertisements a
/// second, one in ten without a strength.
inline Walk towards(unsigned seed, double noise = 6)
{
    return {.perSecond = 5,
            .seconds = 29,
            .noise = noise,
            .withoutStrength = 0.1,
            .metres = [](double t) { return 30.0 - t; },
            .seed = seed};
}

inline Walk away(unsigned seed, double noise = 6)
{
    Walk walk = towards(seed, noise);
    walk.metres = [](double t) { return 1.0 + t; };
    return walk;
}

/// A minute ten metres from the device.
inline Walk standingStill(unsigned seed, double noise = 6)
{
    Walk walk = towards(seed, noise);
    walk.seconds = 60;
    walk.metres = [](double) { return 10.0; };
    return walk;
}

/// From 30 m to `turnMetres` from the device, then back the way the walker came.
inline Walk turnRound(unsigned seed, double noise = 6, double turnMetres = 5)
{
    Walk walk = towards(seed, noise);
    const double turnAt = 30.0 - turnMetres;
    walk.seconds = 2 * turnAt;
    walk.metres = [turnAt](double t) { return 30.0 - turnAt + std::abs(t - turnAt); };
    walk.turnAt = turnAt;
    return walk;
}

/// From 5 m out to `farMetres` from the device and straight back: a few steps the wrong way.
inline Walk outAndBack(unsigned seed, double noise = 6, double farMetres = 15)
{
    Walk walk = towards(seed, noise);
    const double turnAt = farMetres - 5.0;
    walk.seconds = 2 * turnAt;
    walk.metres = [turnAt](double t) { return 5.0 + turnAt - std::abs(t - turnAt); };
    walk.turnAt = turnAt;
    return walk;
}

struct Advertisement
{
    double seconds = 0;
    int rssi = 0;
};

/// Every advertisement of the walk, `perSecond` evenly spaced, from its seed.
inline std::vector<Advertisement> advertisements(const Walk& walk)
{
    std::mt19937 random(walk.seed);
    std::normal_distribution<double> noise(0.0, walk.noise);
    std::bernoulli_distribution withoutStrength(walk.withoutStrength);
    std::vector<Advertisement> heard;
    const int count = static_cast<int>(walk.seconds * walk.perSecond);
    for (int i = 0; i < count; ++i) {
        const double t = i / walk.perSecond;
        int rssi =
            std::clamp(static_cast<int>(std::lround(walk.signalAt(t) + noise(random))), -127, 126);
        // Drawn only for walks that have them, so that the other walks keep their values.
        if (walk.withoutStrength > 0 && withoutStrength(random)) {
            rssi = SignalFilter::noStrength;
        }
        heard.push_back({t, rssi});
    }
    return heard;
}

/// What the trend said along a walk.
struct Outcome
{
    /// The share of the walk's second half in which it named the way walked (for standing still:
    /// held still).
    double right = 0;
    /// The share of the walk in which it named the opposite way. After a turn, the old way is
    /// not counted until the trend first leaves it: that is `leftAfter`.
    double wrong = 0;
    /// The share of the whole walk in which it said warmer or colder.
    double moving = 0;
    /// The longest it held still once it had named a way, in seconds: up to the end of the walk
    /// if it never named one again.
    double longestHeldStill = 0;
    /// What it said last before a turn.
    std::optional<Direction> atTurn;
    /// From the turn until it first no longer named the way walked before it, and until it
    /// first named the new way; none when it never did.
    std::optional<double> leftAfter;
    std::optional<double> turnedAfter;
};

/// Plays `heard`, advertisements along `walk`, to `hear`, which takes each advertisement's time
/// and strength and answers the trend after it.
inline Outcome judge(const Walk& walk, const std::vector<Advertisement>& heard,
                     const std::function<Direction(double, int)>& hear)
{
    Outcome outcome;
    int inSecondHalf = 0;
    int right = 0;
    int moving = 0;
    int wrong = 0;
    int counted = 0;
    bool named = false;
    // Since when the trend has held still after naming a way. Not an optional: optimised, GCC
    // takes its value for unset where it is read (-Wmaybe-uninitialized).
    bool holding = false;
    double stillSince = 0;
    // The way walked before the turn, if there is one.
    const Direction before = walk.turnAt ? walk.truthAt(*walk.turnAt - 1) : Direction::holdStill;
    for (const Advertisement& advertisement : heard) {
        const double t = advertisement.seconds;
        const Direction said = hear(t, advertisement.rssi);
        const Direction truth = walk.truthAt(t);
        const bool afterTurn = walk.turnAt && t >= *walk.turnAt;
        if (walk.turnAt && !afterTurn) {
            outcome.atTurn = said;
        }
        if (afterTurn && said != before && !outcome.leftAfter) {
            outcome.leftAfter = t - *walk.turnAt;
        }
        if (afterTurn && said == truth && !outcome.turnedAfter) {
            outcome.turnedAfter = t - *walk.turnAt;
        }
        if (!afterTurn || outcome.leftAfter) {
            const bool opposite = (said == Direction::warmer && truth == Direction::colder) ||
                                  (said == Direction::colder && truth == Direction::warmer);
            ++counted;
            wrong += opposite ? 1 : 0;
        }
        moving += said != Direction::holdStill ? 1 : 0;
        if (said != Direction::holdStill) {
            if (holding) {
                outcome.longestHeldStill = std::max(outcome.longestHeldStill, t - stillSince);
            }
            named = true;
            holding = false;
        } else if (named && !holding) {
            holding = true;
            stillSince = t;
        }
        if (t >= walk.seconds / 2) {
            ++inSecondHalf;
            right += said == truth ? 1 : 0;
        }
    }
    if (holding) {
        outcome.longestHeldStill = std::max(outcome.longestHeldStill, walk.seconds - stillSince);
    }
    outcome.right = inSecondHalf > 0 ? double(right) / inSecondHalf : 0;
    outcome.moving = heard.empty() ? 0 : double(moving) / double(heard.size());
    outcome.wrong = counted > 0 ? double(wrong) / counted : 0;
    return outcome;
}

/// Plays `walk`'s own advertisements to `hear`.
inline Outcome judge(const Walk& walk, const std::function<Direction(double, int)>& hear)
{
    return judge(walk, advertisements(walk), hear);
}

} // namespace SignalWalks
