// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Models/SignalFollower.h"

#include "Support/RealSignals.h"
#include "Support/SignalWalks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Direction = SignalTrend::Direction;
using SignalWalks::Walk;

struct Heard
{
    double seconds;
    Direction direction;
    std::optional<double> smoothed;
};

std::vector<Heard> follow(SignalFollower& follower, const Walk& walk, double startAt = 0)
{
    std::vector<Heard> heard;
    for (const SignalWalks::Advertisement& advertisement : SignalWalks::advertisements(walk)) {
        follower.hear(startAt + advertisement.seconds, advertisement.rssi);
        heard.push_back({advertisement.seconds, follower.direction(), follower.smoothed()});
    }
    return heard;
}

struct TrendCase
{
    const char* label;
    Walk walk;
    /// Over the second half of the walk: the direction that must show, at least this share of
    /// the time, and the one that must never show.
    Direction expected;
    double share;
    std::optional<Direction> never;
    /// At most this many changes of direction in the whole walk.
    int changes;
};

class SignalTrends : public ::testing::TestWithParam<TrendCase>
{};

TEST_P(SignalTrends, TheTrendFollowsTheWalkWithoutFlickering)
{
    const TrendCase& c = GetParam();
    SignalFollower follower;
    const std::vector<Heard> heard = follow(follower, c.walk);

    int inSecondHalf = 0;
    int expected = 0;
    int changes = 0;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        if (i > 0 && heard[i].direction != heard[i - 1].direction) {
            ++changes;
        }
        if (heard[i].seconds < c.walk.seconds / 2) {
            continue;
        }
        ++inSecondHalf;
        expected += heard[i].direction == c.expected ? 1 : 0;
        if (c.never) {
            EXPECT_NE(heard[i].direction, *c.never) << "at " << heard[i].seconds << " s";
        }
    }
    EXPECT_GE(double(expected) / inSecondHalf, c.share);
    EXPECT_LE(changes, c.changes);
}

INSTANTIATE_TEST_SUITE_P(Walks, SignalTrends,
                         ::testing::Values(TrendCase{"standing still with noise",
                                                     {.perSecond = 10, .seconds = 60},
                                                     Direction::holdStill,
                                                     0.85,
                                                     std::nullopt,
                                                     6},
                                           TrendCase{"standing still at 20 a second",
                                                     {.perSecond = 20, .seconds = 60},
                                                     Direction::holdStill,
                                                     0.85,
                                                     std::nullopt,
                                                     6},
                                           TrendCase{"walking in",
                                                     {.perSecond = 20, .from = -90, .to = -65},
                                                     Direction::warmer,
                                                     0.9,
                                                     Direction::colder,
                                                     3},
                                           TrendCase{"walking in at 10 a second",
                                                     {.perSecond = 10, .from = -90, .to = -65},
                                                     Direction::warmer,
                                                     0.9,
                                                     Direction::colder,
                                                     3},
                                           TrendCase{"walking out",
                                                     {.perSecond = 20, .from = -65, .to = -90},
                                                     Direction::colder,
                                                     0.9,
                                                     Direction::warmer,
                                                     3},
                                           // Once a second the noise hides a slow walk for longer:
                                           // never the wrong way, though.
                                           TrendCase{"walking in at 1 a second",
                                                     {.perSecond = 1, .from = -90, .to = -65},
                                                     Direction::warmer,
                                                     0.5,
                                                     Direction::colder,
                                                     3}),
                         LabelName());

/// One of the guide's walks at a pace of 1 m/s, five advertisements a second under 6 dB of noise,
/// one in ten without a strength, played from twenty seeds: no single walk decides.
struct GuideCase
{
    const char* label;
    Walk (*walk)(unsigned seed, double noise);
    /// Over the second half of the walks: the median and the worst share of advertisements at
    /// which the trend named the way walked (for standing still: held still).
    std::optional<double> medianRight;
    std::optional<double> worstRight;
    /// For a walk that turns round: the median time after the turn until the trend no longer
    /// names the old way, which it must have named at the turn.
    std::optional<double> medianLeftAfter;

    friend void PrintTo(const GuideCase& c, std::ostream* out) { *out << c.label; }
};

class GuideWalks : public ::testing::TestWithParam<GuideCase>
{};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

/// What the find screen's trend said along `walk`.
SignalWalks::Outcome followed(const Walk& walk)
{
    SignalFollower follower;
    return SignalWalks::judge(walk, [&follower](double seconds, int rssi) {
        follower.hear(seconds, rssi);
        return follower.direction();
    });
}

TEST_P(GuideWalks, TheTrendNamesTheWayWalkedAndNeverTheOpposite)
{
    const GuideCase& c = GetParam();
    std::vector<double> right;
    std::vector<double> leftAfter;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        const Walk walk = c.walk(seed, 6);
        const SignalWalks::Outcome outcome = followed(walk);
        EXPECT_EQ(outcome.wrong, 0.0) << "seed " << seed;
        right.push_back(outcome.right);
        if (walk.turnAt) {
            EXPECT_EQ(outcome.atTurn, walk.truthAt(*walk.turnAt - 1)) << "seed " << seed;
            leftAfter.push_back(outcome.leftAfter.value_or(walk.seconds));
        }
    }
    if (c.medianRight) {
        EXPECT_GE(median(right), *c.medianRight);
    }
    if (c.worstRight) {
        EXPECT_GE(*std::min_element(right.begin(), right.end()), *c.worstRight);
    }
    if (c.medianLeftAfter) {
        EXPECT_LE(median(leftAfter), *c.medianLeftAfter);
    }
}

// The worst of twenty walks is named right for less of its second half than the median one, by
// the signal itself: 30 m out, a walk towards the device gains a third of a dB a second under
// 6 dB of noise and stands out of it only after 15 to 20 s; a run of noise that looks like a
// turn holds a walk away still for a few seconds.
INSTANTIATE_TEST_SUITE_P(
    Paces, GuideWalks,
    ::testing::Values(GuideCase{"walking towards the device", SignalWalks::towards, 0.9, 0.55, {}},
                      GuideCase{"walking away from it", SignalWalks::away, 0.9, 0.55, {}},
                      GuideCase{"standing still", SignalWalks::standingStill, 0.9, 0.9, {}},
                      GuideCase{"turning round 5 m from it",
                                [](unsigned seed, double noise) {
                                    return SignalWalks::turnRound(seed, noise);
                                },
                                {},
                                {},
                                5.0}),
    LabelName());

/// A walk that the trend must never guide the wrong way, judged over ten times as many seeds: a
/// wrong "Warmer" or "Colder" sends the user away from the device, where holding still only
/// costs a few seconds.
struct OppositeCase
{
    const char* label;
    Walk (*walk)(unsigned seed, double noise);

    friend void PrintTo(const OppositeCase& c, std::ostream* out) { *out << c.label; }
};

class GuideNeverOpposite : public ::testing::TestWithParam<OppositeCase>
{};

TEST_P(GuideNeverOpposite, NoneOfTwoHundredWalksIsGuidedTheOppositeWay)
{
    std::vector<unsigned> wrong;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        if (followed(GetParam().walk(seed, 6)).wrong > 0) {
            wrong.push_back(seed);
        }
    }
    EXPECT_EQ(wrong, std::vector<unsigned>{}) << "seeds that named the opposite way";
}

INSTANTIATE_TEST_SUITE_P(Paces, GuideNeverOpposite,
                         ::testing::Values(OppositeCase{"walking towards the device",
                                                        SignalWalks::towards},
                                           OppositeCase{"walking away from it", SignalWalks::away},
                                           OppositeCase{"turning round 5 m from it",
                                                        [](unsigned seed, double noise) {
                                                            return SignalWalks::turnRound(seed,
                                                                                          noise);
                                                        }}),
                         LabelName());

/// A table of ten walks shows its worst walk; ten such tables in turn (seeds 1 to 100) keep any
/// one seed from deciding. In the middle table the worst walk still names the way walked for
/// three quarters of its second half: a long steady walk is named on a lower bar than its first
/// seconds.
class GuideWorstOfTen : public ::testing::TestWithParam<OppositeCase>
{};

TEST_P(GuideWorstOfTen, TheWorstOfTenWalksIsNamedForThreeQuartersOfItsSecondHalf)
{
    std::vector<double> worsts;
    for (unsigned first = 1; first <= 100; first += 10) {
        double worst = 1;
        for (unsigned seed = first; seed < first + 10; ++seed) {
            worst = std::min(worst, followed(GetParam().walk(seed, 6)).right);
        }
        worsts.push_back(worst);
    }
    EXPECT_GE(median(worsts), 0.75) << ::testing::PrintToString(worsts);
}

INSTANTIATE_TEST_SUITE_P(Paces, GuideWorstOfTen,
                         ::testing::Values(OppositeCase{"walking towards the device",
                                                        SignalWalks::towards},
                                           OppositeCase{"walking away from it", SignalWalks::away}),
                         LabelName());

TEST(GuideAway, NoiseThatLooksLikeATurnRarelyHoldsAWalkAwayStill)
{
    // From 15 m out a walk away loses less than half a dB a second, and a few seconds of noise
    // can look like a turn. Judged from a second or two of signal after the place, such noise
    // held one walk in forty still for more than a quarter of its second half.
    int held = 0;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        held += followed(SignalWalks::away(seed, 6)).right < 0.75 ? 1 : 0;
    }
    EXPECT_LE(held, 2)
        << "of 200 walks away named for less than three quarters of their second half";
}

TEST(GuideTowards, ASlowerRiseIsNotLongTakenForATurn)
{
    // Noise early in a walk towards the device can make it look steeper than it is; the walk then
    // rises less steeply than it seemed to promise, which looks like the start of a turn. While
    // the signal after it still rises, the doubt clears within a few seconds. Left in doubt until
    // the signal came back to the promised slope, four of these walks were held still for seven
    // to nine seconds; now one is, after a naming that the noise alone had earned.
    std::vector<unsigned> held;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        if (followed(SignalWalks::towards(seed, 6)).longestHeldStill > 5) {
            held.push_back(seed);
        }
    }
    EXPECT_LE(held.size(), 2u) << "walks towards held still for over 5 s once named: "
                               << ::testing::PrintToString(held);
}

/// A few seconds in which the signal comes much stronger or weaker than the walk: a reflection,
/// or a body between the phone and the device.
struct BurstCase
{
    const char* label;
    /// The walk goes from -70 to -85 dBm over 40 s, or the other way.
    Direction walked;
    double burstDb;
    double burstSeconds;
    /// The median time from the burst's start until the walk is named again, over the seeds.
    double heldAtMost;

    friend void PrintTo(const BurstCase& c, std::ostream* out) { *out << c.label; }
};

class SignalBursts : public ::testing::TestWithParam<BurstCase>
{};

TEST_P(SignalBursts, ABurstIsNotTakenForATurn)
{
    // The trend may hold still, but it must not take the burst for a turn: then it would name the
    // opposite way, or judge the walk afresh from the burst and hold still for at least
    // `judgedAfterSeconds`. Over 200 walks, a run of noise just before the burst may tip one or
    // two.
    const BurstCase& c = GetParam();
    constexpr double burstAt = 20;
    const bool away = c.walked == Direction::colder;
    const Direction opposite = away ? Direction::warmer : Direction::colder;
    std::vector<unsigned> wrong;
    std::vector<double> heldFor;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        const Walk walk{.perSecond = 5,
                        .from = away ? -70.0 : -85.0,
                        .to = away ? -85.0 : -70.0,
                        .seconds = 40,
                        .noise = 3,
                        .seed = seed};
        SignalFollower follower;
        double lastNotNamed = burstAt;
        bool named = false;
        for (const SignalWalks::Advertisement& heard : SignalWalks::advertisements(walk)) {
            const bool inBurst =
                heard.seconds >= burstAt && heard.seconds < burstAt + c.burstSeconds;
            follower.hear(heard.seconds, heard.rssi + (inBurst ? c.burstDb : 0));
            named = named || follower.direction() == opposite;
            if (heard.seconds >= burstAt && follower.direction() != c.walked) {
                lastNotNamed = heard.seconds;
            }
        }
        if (named) {
            wrong.push_back(seed);
        }
        heldFor.push_back(lastNotNamed - burstAt);
    }
    EXPECT_LE(wrong.size(), 2u) << "seeds that named the opposite way: "
                                << ::testing::PrintToString(wrong);
    EXPECT_LE(median(heldFor), c.heldAtMost);
}

// Walking at 0.4 dB a second under 3 dB of noise.
INSTANTIATE_TEST_SUITE_P(Reflections, SignalBursts,
                         ::testing::Values(BurstCase{"a second 10 dB too strong walking away",
                                                     Direction::colder, 10, 1, 3.5},
                                           BurstCase{"two seconds 10 dB too strong walking away",
                                                     Direction::colder, 10, 2, 5},
                                           BurstCase{"two seconds 15 dB too weak walking towards",
                                                     Direction::warmer, -15, 2, 5}),
                         LabelName());

TEST(GuideOutAndBack, AWalkThatTurnedUnseenIsNotNamedOnTheLowerBar)
{
    // Ten steps the wrong way and back is where the guide is weakest: at 6 dB the turn comes
    // before the walk out stands out of the noise, and some walks name the way out after the
    // turn. The lower bar of a long steady walk must not add to them: a long line that spans a
    // turn no test has seen yet is not steady.
    int wrong = 0;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        wrong += followed(SignalWalks::outAndBack(seed, 6)).wrong > 0 ? 1 : 0;
    }
    EXPECT_LE(wrong, 40) << "of 200 walks named the way out after leaving it";
}

TEST(SignalTrend, HoldsStillUntilThereIsEnoughSignalToJudge)
{
    SignalFollower follower;
    // A clear, noiseless rise of 2 dB a second.
    for (int i = 0; i < 60; ++i) {
        const double t = i * 0.05;
        follower.hear(t, -90 + static_cast<int>(2 * t));
        EXPECT_EQ(follower.direction(), Direction::holdStill) << "at " << t << " s";
    }
    for (int i = 60; i < 120; ++i) {
        follower.hear(i * 0.05, -90 + static_cast<int>(2 * i * 0.05));
    }
    EXPECT_EQ(follower.direction(), Direction::warmer);
}

struct RateCase
{
    const char* label;
    double perSecond;
};

class SignalFilterRates : public ::testing::TestWithParam<RateCase>
{};

TEST_P(SignalFilterRates, AStepIsFollowedInTheSameTimeAtAnyRate)
{
    SignalFilter filter;
    const double rate = GetParam().perSecond;
    const int perTimeConstant = static_cast<int>(SignalFilter::timeConstantSeconds * rate);
    int i = 0;
    for (; i < 10 * rate; ++i) {
        filter.add(i / rate, -90);
    }
    // Thirty dB stronger from here: after one time constant's worth of advertisements the
    // average has come 1 - 1/e of the way, whatever their number.
    for (const int end = i + perTimeConstant; i < end; ++i) {
        filter.add(i / rate, -60);
    }
    ASSERT_TRUE(filter.value());
    EXPECT_NEAR(*filter.value(), -90 + 30 * (1 - std::exp(-1.0)), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Rates, SignalFilterRates,
                         ::testing::Values(RateCase{"once a second", 1},
                                           RateCase{"five a second", 5},
                                           RateCase{"twenty a second", 20}),
                         LabelName());

TEST(SignalFilter, NoStrengthAvailableIsNeverAveragedIn)
{
    SignalFollower follower;
    for (int i = 0; i < 20; ++i) {
        follower.hear(i * 0.1, -80);
    }
    for (int i = 20; i < 40; ++i) {
        follower.hear(i * 0.1, SignalFilter::noStrength);
    }
    EXPECT_EQ(follower.latest(), SignalFilter::noStrength);
    ASSERT_TRUE(follower.smoothed());
    EXPECT_DOUBLE_EQ(*follower.smoothed(), -80);
    EXPECT_EQ(follower.history().size(), 20u) << "only values with a strength are drawn";
    EXPECT_EQ(follower.direction(), Direction::holdStill);
}

TEST(SignalFollower, ADeviceThatGoesSilentIsForgottenAndStartsAfreshWhenHeardAgain)
{
    SignalFollower follower;
    follow(follower, {.perSecond = 20, .from = -90, .to = -65});
    ASSERT_EQ(follower.direction(), Direction::warmer);

    // Silent: nothing changes before five seconds, everything but the history after.
    follower.silenceAt(30 + SignalFollower::silentAfterSeconds - 0.5);
    EXPECT_EQ(follower.direction(), Direction::warmer);
    follower.silenceAt(30 + SignalFollower::silentAfterSeconds);
    EXPECT_FALSE(follower.smoothed());
    EXPECT_EQ(follower.direction(), Direction::holdStill);
    EXPECT_FALSE(follower.history().empty());

    // Heard again much nearer: the average starts there instead of climbing from the old one.
    follower.hear(40, -50);
    ASSERT_TRUE(follower.smoothed());
    EXPECT_DOUBLE_EQ(*follower.smoothed(), -50);
    EXPECT_EQ(follower.direction(), Direction::holdStill);
}

TEST(SignalFollower, KeepsTheLastMinuteOfHistory)
{
    SignalFollower follower;
    follow(follower, {.perSecond = 20, .seconds = 90});
    ASSERT_FALSE(follower.history().empty());
    const double newest = follower.history().back().seconds;
    EXPECT_LE(newest - follower.history().front().seconds, SignalFollower::historySeconds);
    EXPECT_GE(newest - follower.history().front().seconds, SignalFollower::historySeconds - 0.1);
    follower.silenceAt(newest + 61);
    EXPECT_TRUE(follower.history().empty());
}

TEST(SignalTrend, StaysExactOverHoursOfValues)
{
    // The sums are kept by adding and subtracting; a long session must not drift.
    SignalTrend trend;
    for (int i = 0; i < 20 * 3600 * 3; ++i) {
        trend.add(i * 0.05, -70 + 0.5 * i * 0.05);
    }
    ASSERT_TRUE(trend.slope());
    EXPECT_NEAR(*trend.slope(), 0.5, 1e-6);
    EXPECT_EQ(trend.direction(), Direction::warmer);
}

/// A stretch of a walk that a real radio recorded (tests/fixtures/real-rssi), replayed from its
/// first advertisement and read once a second, as `--find` prints it.
struct RecordedCase
{
    const char* label;
    /// The trace and the stretch's start in it, in seconds.
    const char* file;
    double start;
    /// The share of the second half's lines that must name the way walked, at least.
    double right;

    friend void PrintTo(const RecordedCase& c, std::ostream* out) { *out << c.label; }
};

class RecordedWalks : public ::testing::TestWithParam<RecordedCase>
{};

TEST_P(RecordedWalks, TheTrendNamesTheWayWalkedAndNeverTheOpposite)
{
    // Heavy-tailed noise of about 4.5 dB at two advertisements a second: the trend may hold still
    // for long, but once the signal has clearly gone the way walked it says so, and it never
    // names the opposite way.
    const RecordedCase& c = GetParam();
    const std::vector<RealSignals::Stretch> all = RealSignals::stretches(WENDLEBROOK_SOURCE_DIR);
    const auto stretch = std::find_if(all.begin(), all.end(), [&](const RealSignals::Stretch& s) {
        return s.file == c.file && std::abs(s.start - c.start) < 0.01;
    });
    ASSERT_NE(stretch, all.end()) << "no recorded stretch " << c.file << " at " << c.start;
    ASSERT_GT(stretch->heard.size(), 30u);
    SignalFollower follower;
    const RealSignals::Replay replay =
        RealSignals::replay(*stretch, [&follower](double seconds, int rssi) {
            follower.hear(seconds, rssi);
            return follower.direction();
        });
    EXPECT_EQ(replay.wrongAnywhere, 0) << "lines that named the opposite way";
    ASSERT_GT(replay.lines, 0);
    EXPECT_GE(double(replay.right) / replay.lines, c.right);
}

INSTANTIATE_TEST_SUITE_P(
    Stretches, RecordedWalks,
    ::testing::Values(
        RecordedCase{"zigzag towards a receiver from 11 m",
                     "zigzagging_without_rotation__sensor10.csv", 0, 0.9},
        RecordedCase{"slow walk towards a receiver from 11 m", "straight_05__sensor20.csv", 0, 0.4},
        RecordedCase{"zigzag towards a receiver from 19 m",
                     "zigzagging_without_rotation__sensor21.csv", 0, 0.5},
        RecordedCase{"slow walk away from 1.6 m", "straight_05__sensor10.csv", 99.16, 0.4},
        RecordedCase{"zigzag away from 2 m to 19 m", "zigzagging_without_rotation__sensor41.csv", 0,
                     0.4}),
    LabelName());

TEST(RecordedWalks, EveryStretchIsReadWithItsWay)
{
    // The fixture's stretches as the benchmark reads them: none lost, each with advertisements
    // at about two a second and the way of its distances.
    const std::vector<RealSignals::Stretch> all = RealSignals::stretches(WENDLEBROOK_SOURCE_DIR);
    ASSERT_EQ(all.size(), 47u);
    for (const RealSignals::Stretch& stretch : all) {
        const double rate = double(stretch.heard.size()) / stretch.seconds;
        EXPECT_GT(rate, 1.0) << stretch.label();
        EXPECT_LT(rate, 3.0) << stretch.label();
        EXPECT_EQ(stretch.way,
                  stretch.metresTo < stretch.metresFrom ? Direction::warmer : Direction::colder)
            << stretch.label();
    }
}

/// Why the trend holds still, which the find screen tells the user.
struct ReasonCase
{
    const char* label;
    Walk walk;
    /// What the trend says at the end of the walk.
    Direction direction;
    SignalTrend::HoldReason reason;
};

class HoldReasons : public ::testing::TestWithParam<ReasonCase>
{};

TEST_P(HoldReasons, TheTrendSaysWhyItHoldsStill)
{
    const ReasonCase& c = GetParam();
    SignalFollower follower;
    follow(follower, c.walk);
    EXPECT_EQ(follower.direction(), c.direction);
    EXPECT_EQ(follower.holdReason(), c.reason);
}

INSTANTIATE_TEST_SUITE_P(
    Walks, HoldReasons,
    ::testing::Values(ReasonCase{"three seconds of signal",
                                 {.perSecond = 10, .seconds = 3, .noise = 1},
                                 Direction::holdStill,
                                 SignalTrend::HoldReason::tooLittleSignal},
                      ReasonCase{"ten noisy seconds once a second",
                                 {.perSecond = 1, .seconds = 10, .noise = 6},
                                 Direction::holdStill,
                                 SignalTrend::HoldReason::tooLittleSignal},
                      ReasonCase{"half a minute standing still with little noise",
                                 {.perSecond = 10, .seconds = 30, .noise = 1},
                                 Direction::holdStill,
                                 SignalTrend::HoldReason::none},
                      ReasonCase{"a clear walk towards the device",
                                 {.perSecond = 10, .from = -90, .to = -65, .noise = 1},
                                 Direction::warmer,
                                 SignalTrend::HoldReason::none}),
    LabelName());

TEST(HoldReasons, ALikelyTurnIsUnsureUntilTheNextSecondsDecide)
{
    // Walking towards the device and back under little noise: after the turn the old way is in
    // doubt, and the trend holds still, unsure, before it names the new way.
    const Walk walk = SignalWalks::turnRound(1, 1);
    SignalFollower follower;
    bool unsure = false;
    bool named = false;
    for (const SignalWalks::Advertisement& advertisement : SignalWalks::advertisements(walk)) {
        follower.hear(advertisement.seconds, advertisement.rssi);
        if (advertisement.seconds > *walk.turnAt && !named) {
            unsure = unsure || follower.holdReason() == SignalTrend::HoldReason::unsure;
            named = follower.direction() == Direction::colder;
        }
    }
    EXPECT_TRUE(named);
    EXPECT_TRUE(unsure);
    follower.silenceAt(walk.seconds + SignalFollower::silentAfterSeconds);
    EXPECT_EQ(follower.holdReason(), SignalTrend::HoldReason::tooLittleSignal)
        << "a device heard again starts afresh";
}

} // namespace
