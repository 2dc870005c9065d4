#include "Models/SignalFollower.h"

#include <cmath>
#include <random>

#include <gtest/gtest.h>

namespace {

using Direction = SignalTrend::Direction;

/// A signal that moves in a straight line from `from` to `to` dBm over `seconds`, heard
/// `perSecond` times a second under Gaussian noise of `noise` dB, from a fixed seed.
struct Walk
{
    double perSecond = 10;
    double from = -70;
    double to = -70;
    double seconds = 30;
    double noise = 6;
    unsigned seed = 20240611;
};

struct Heard
{
    double seconds;
    Direction direction;
    std::optional<double> smoothed;
};

std::vector<Heard> follow(SignalFollower& follower, const Walk& walk, double startAt = 0)
{
    std::mt19937 random(walk.seed);
    std::normal_distribution<double> noise(0.0, walk.noise);
    std::vector<Heard> heard;
    const int count = static_cast<int>(walk.seconds * walk.perSecond);
    for (int i = 0; i < count; ++i) {
        const double t = i / walk.perSecond;
        const double truth = walk.from + (walk.to - walk.from) * t / walk.seconds;
        follower.hear(startAt + t, static_cast<int>(std::lround(truth + noise(random))));
        heard.push_back({t, follower.direction(), follower.smoothed()});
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

} // namespace
