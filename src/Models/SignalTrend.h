// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

/// Whether the user is getting closer to a device: the slope of a straight line fitted by least
/// squares to the device's signal since the user last turned, and whether it is clearly away from
/// flat. The fitted line is the smoothing here: fitting the already averaged signal would take its
/// slow wander for evidence and call a user who stands still warmer or colder.
///
/// A walk is slow beside the radio's noise (a metre a second, 30 m from a device, changes the
/// signal by a third of a dB a second under jumps of 6 dB), so the line is fitted to all of the
/// walk since the last turn, up to `longestWindowSeconds`: the longer the walk, the surer the
/// answer. The slope is judged as a posterior: a prior of walking slopes around flat keeps a few
/// seconds of noise from naming a direction, while a long walk is named on its own evidence.
///
/// Turns are found by a sequential test with a reset. At every value a line that bends is fitted
/// at each place of the latest seconds where the user may have turned, and the slope after the
/// bend is held against the way walked (a likelihood-ratio test of the bend). A likely turn puts
/// the direction in doubt and the trend holds still; the values that come next decide: they
/// confirm the turn, and the walk is judged afresh from it, or they follow the old way again, and
/// the direction comes back.
class SignalTrend
{
public:
    enum class Direction {
        holdStill,
        warmer,
        colder,
    };

    /// Why the trend holds still, so that the user can be told what helps.
    enum class HoldReason {
        /// It names a way, or the signal is steady enough to tell and it is flat.
        none,
        /// Too few values, or too much noise, to tell a walk from standing still yet: walking
        /// on gives more.
        tooLittleSignal,
        /// The latest seconds go against the way walked (a turn, a reflection or a body in the
        /// way): the next seconds decide.
        unsure,
    };

    /// Signal older than this is not judged.
    static constexpr double longestWindowSeconds = 30.0;
    /// Nothing is judged before the values span this long and number this many.
    static constexpr double judgedAfterSeconds = 4.0;
    static constexpr int judgedAfterValues = 8;

    /// The radio's noise is taken to be this many dB until the values say otherwise, as if this
    /// many values had shown it: a few values that happen to lie close to their line must not
    /// make a slope look sure.
    static constexpr double priorDeviation = 5.0;
    static constexpr double priorValues = 8.0;
    /// Slopes of walks lie around flat with this spread in dB a second (a metre a second gains a
    /// third of a dB a second 30 m from a device): the slope of a few seconds of signal is drawn
    /// towards flat by as much as it is unsure, that of a long walk hardly at all.
    static constexpr double walkingSlope = 0.3;
    /// A direction is named once the slope is this many dB a second, which a walk within 30 m of
    /// a device always reaches and a user who stands still, over a long stretch, does not...
    static constexpr double enterSlope = 0.2;
    /// ...and its posterior lies this many standard deviations from flat, or, once the walk since
    /// the last turn is this long and steady, this many: in the first seconds every value moves
    /// the slope, so a low bar would soon be crossed by the noise alone; the slope of a long
    /// stretch moves little from one value to the next, and crossing a lower bar is no longer a
    /// chance. Steady: the latest half of the walk, on its own, goes the same way by this many
    /// standard errors, which a walk that turned too recently for the test below does not...
    static constexpr double enterConfidence = 1.75;
    static constexpr double steadySeconds = 14.0;
    static constexpr double steadyEnterConfidence = 1.0;
    static constexpr double steadyHalfConfidence = 1.0;
    /// ...and kept while it still goes the same way by this many dB a second and this many
    /// standard deviations.
    static constexpr double leaveSlope = 0.1;
    static constexpr double stayConfidence = 1.25;

    /// A turn is looked for in this much of the latest signal, at least this long ago and with at
    /// least this many values after it: a second or two of noise often looks like a turn, and
    /// holding still for it costs a walk several seconds; after a real turn the new way is named
    /// only `judgedAfterSeconds` later anyway...
    static constexpr double turnSeconds = 8.0;
    static constexpr double shortestTurnSeconds = 4.0;
    static constexpr int fewestTurnValues = 5;
    /// ...in a line that bends there, fitted to the values after it and to this much signal
    /// before it: short enough that the bend of path loss, which goes with the logarithm of the
    /// distance, barely shows in it.
    static constexpr double turnLineSeconds = 8.0;
    /// The direction is in doubt once the slope after the bend lies this many standard errors
    /// against the way walked...
    static constexpr double doubtConfidence = 3.0;
    /// ...the user turned once it lies this many after this long in doubt: a reflection, or a
    /// body in the way, lasts a second or two, and then the signal goes back to the old line...
    static constexpr double turnConfidence = 4.0;
    static constexpr double turnConfirmedAfterSeconds = 3.0;
    /// ...and the doubt was the radio's noise once, after this long, it lies no more than this
    /// many: a turn noticed a second ago lies that little against the way walked only by chance.
    /// It was also no turn once, after `turnConfirmedAfterSeconds`, the signal after the bend
    /// still goes the way walked, only less steeply than the walk seemed to promise: noise early
    /// in a walk towards a device can make the walk look steeper than it is.
    static constexpr double shortestDoubtSeconds = 1.5;
    static constexpr double clearConfidence = 0.5;

    /// The most values kept; at higher rates the window holds the latest ones only.
    static constexpr int capacity = 1024;

    SignalTrend();

    /// Takes the signal `dbm` heard at `seconds` (a steady clock, increasing).
    void add(double seconds, double dbm);
    /// Forgets every value: the direction is "hold still" until there are enough again.
    void reset();

    Direction direction() const { return m_direction; }
    /// Why it holds still; `none` while it names a way.
    HoldReason holdReason() const
    {
        return m_direction == Direction::holdStill ? m_why : HoldReason::none;
    }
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
        /// The noise around the line, drawn towards `priorDeviation`.
        double deviation = 0;
        double standardError = 0;
    };
    /// A place where the user may have turned, and the way walked before it.
    struct Turn
    {
        std::uint64_t at = 0;
        /// The first value of the line before it.
        std::uint64_t from = 0;
        Direction direction = Direction::holdStill;
        /// dB a second that the signal surely goes on with, the way it went.
        double onward = 0;
    };

    const Point& at(std::uint64_t index) const;
    void rebase();
    /// The values from `first` up to but not including `end`.
    Sums sums(std::uint64_t first, std::uint64_t end) const;
    static Fit fit(const Sums& sums);
    /// Whether the values from `index` to the newest are enough to judge.
    bool judgeable(std::uint64_t index) const;
    /// Whether the walk since the last turn, fitted as `line`, is long and steady enough for the
    /// lower bar.
    bool steady(const Fit& line) const;
    /// The likeliest turn from `direction` in the latest `turnSeconds`, and how sure it is.
    std::optional<std::pair<Turn, double>> likeliestTurn(Direction direction);
    /// How many standard errors the slope after `turn` lies against the way walked before it.
    double against(const Turn& turn) const;
    /// Whether the signal after `turn` still goes the way walked before it, however gently.
    bool stillTheWayWalked(const Turn& turn) const;
    /// The values since the doubt confirm the turn, clear it, or leave it in doubt.
    void weighDoubt();
    void judge();

    std::vector<Point> m_points;
    /// Values ever added; the newest is `m_added - 1`, the oldest kept `m_oldest`.
    std::uint64_t m_added = 0;
    std::uint64_t m_oldest = 0;
    /// The direction is judged from the values from here on: since the last turn.
    std::uint64_t m_windowStart = 0;
    /// The first of the latest `turnSeconds`, and of the line before it.
    std::uint64_t m_turnStart = 0;
    std::uint64_t m_turnLineStart = 0;
    /// The turn that put the direction in doubt.
    std::optional<Turn> m_doubt;
    /// The value at which it was noticed.
    std::uint64_t m_doubtSince = 0;
    std::uint64_t m_addedSinceRebase = 0;
    double m_originT = 0;
    double m_originX = 0;
    std::optional<double> m_slope;
    Direction m_direction = Direction::holdStill;
    HoldReason m_why = HoldReason::tooLittleSignal;
};
