// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "EightSecondTrend.h"
#include "FindGuideGoals.h"
#include "Flows/Details/SignalGraph.h"
#include "Flows/Details/SignalGuide.h"
#include "Models/SignalFollower.h"
#include "Support/SignalWalks.h"
#include "WholeWalkTrend.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

// The find screen follows its device at every advertisement, up to twenty a second: the smoothed
// signal, the trend and the history are updated each time (budget: 1 µs), and the graph of the
// last minute is drawn again (budget: 2 ms). How well the trend guides is measured on walks: its
// table is printed by BM_FindGuideWalks, beside the trends that came before it, and then its
// goals: on walks that real radios recorded, and at every advertising rate under Gaussian noise
// and under a simulation fitted to the recorded signals (FindGuideGoals).

namespace {

using Direction = SignalTrend::Direction;

/// A device heard twenty times a second under noise, from a fixed seed.
std::vector<int> noisySignal(std::size_t count)
{
    std::mt19937 random(1234);
    std::normal_distribution<double> noise(-70.0, 6.0);
    std::vector<int> values(count);
    for (int& value : values) {
        value = static_cast<int>(noise(random));
    }
    return values;
}

/// A walk towards a device and back at twenty advertisements a second: the trend names a
/// direction most of the time, so that it also looks for turns.
std::vector<int> walkedSignal()
{
    SignalWalks::Walk walk = SignalWalks::turnRound(1);
    walk.perSecond = 20;
    std::vector<int> values;
    for (const SignalWalks::Advertisement& advertisement : SignalWalks::advertisements(walk)) {
        values.push_back(advertisement.rssi);
    }
    return values;
}

/// Plays `values` to `hear` at twenty a second, round and round.
template <typename Hear>
void playAt20PerSecond(benchmark::State& state, const std::vector<int>& values, Hear&& hear)
{
    double t = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        hear(t, values[i]);
        t += 0.05;
        i = (i + 1) % values.size();
    }
}

/// A trend of either kind, heard as the find screen hears it: advertisements without a strength
/// are left out.
using Hear = std::function<Direction(double, int)>;

/// One of the trends that came before, alone.
template <typename Trend>
Hear before()
{
    auto trend = std::make_shared<Trend>();
    return [trend](double seconds, int rssi) {
        if (rssi != SignalFilter::noStrength) {
            trend->add(seconds, rssi);
        }
        return trend->direction();
    };
}

Hear follower()
{
    auto follower = std::make_shared<SignalFollower>();
    return [follower](double seconds, int rssi) {
        follower->hear(seconds, rssi);
        return follower->direction();
    };
}

constexpr unsigned walksPerRow = 200;

struct Figures
{
    std::vector<double> right;
    std::vector<double> moving;
    std::vector<double> leftAfter;
    /// Walks that named the way walked at the turn.
    int namedAtTurn = 0;
    int wrongWalks = 0;
    double mostWrong = 0;
};

Figures walk(const std::function<SignalWalks::Walk(unsigned)>& make,
             const std::function<Hear()>& trend)
{
    Figures figures;
    for (unsigned seed = 1; seed <= walksPerRow; ++seed) {
        const SignalWalks::Walk walk = make(seed);
        const SignalWalks::Outcome outcome = SignalWalks::judge(walk, trend());
        figures.right.push_back(outcome.right);
        figures.moving.push_back(outcome.moving);
        if (walk.turnAt) {
            figures.leftAfter.push_back(outcome.leftAfter.value_or(walk.seconds - *walk.turnAt));
            figures.namedAtTurn += outcome.atTurn == walk.truthAt(*walk.turnAt - 1) ? 1 : 0;
        }
        figures.wrongWalks += outcome.wrong > 0 ? 1 : 0;
        figures.mostWrong = std::max(figures.mostWrong, outcome.wrong);
    }
    return figures;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double mean(const std::vector<double>& values)
{
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double worst(const std::vector<double>& values)
{
    return *std::min_element(values.begin(), values.end());
}

double most(const std::vector<double>& values)
{
    return *std::max_element(values.begin(), values.end());
}

/// The value that this share of the values lie at or below.
double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(std::lround(share * double(values.size() - 1)));
    return values[index];
}

/// The walks in batches of ten, as a table of ten walks would show them: the worst walk of each.
std::vector<double> worstOfTen(const std::vector<double>& values)
{
    std::vector<double> worsts;
    for (std::size_t first = 0; first + 10 <= values.size(); first += 10) {
        worsts.push_back(
            *std::min_element(values.begin() + static_cast<std::ptrdiff_t>(first),
                              values.begin() + static_cast<std::ptrdiff_t>(first + 10)));
    }
    return worsts;
}

std::string percent(double share)
{
    char text[16];
    std::snprintf(text, sizeof text, "%5.1f%%", 100 * share);
    return text;
}

/// The walks that named the way walked at a turn, and the seconds to leave it after the turn:
/// median, worst walk.
std::string turnCells(const Figures& figures)
{
    char text[32];
    std::snprintf(text, sizeof text, "%5d  %4.1f  %5.1f", figures.namedAtTurn,
                  median(figures.leftAfter), most(figures.leftAfter));
    return text;
}

/// One trend's cells of a row: the way walked named over the second half (median, worst walk),
/// the opposite way (walks, most of one walk), warmer or colder while standing (share of all the
/// time, 95th percentile, worst) and the seconds to leave the old way after a turn (median, worst).
std::string cells(const Figures& figures, bool standing, bool turning)
{
    const std::vector<double> tens = worstOfTen(figures.right);
    const auto reached =
        std::count_if(tens.begin(), tens.end(), [](double w) { return w >= 0.75; });
    char ofTen[48];
    std::snprintf(ofTen, sizeof ofTen, "%s %3d/%-3zu", percent(median(tens)).c_str(),
                  static_cast<int>(reached), tens.size());
    const std::string right =
        standing || turning
            ? std::string(28, ' ') + "-"
            : percent(median(figures.right)) + "  " + percent(worst(figures.right)) + "  " + ofTen;
    const std::string moving = standing ? percent(mean(figures.moving)) + "  " +
                                              percent(percentile(figures.moving, 0.95)) + "  " +
                                              percent(most(figures.moving))
                                        : std::string(22, ' ') + "-";
    const std::string turn = turning ? turnCells(figures) : std::string(17, ' ') + "-";
    char text[160];
    std::snprintf(text, sizeof text, "%29s  %5d %s  %23s  %18s", right.c_str(), figures.wrongWalks,
                  percent(figures.mostWrong).c_str(), moving.c_str(), turn.c_str());
    return text;
}

struct Trend
{
    const char* name;
    Hear (*make)();
};

/// The trend of the find screen now, and those it replaced.
constexpr Trend trends[] = {
    {"eight-second line (two versions ago)", before<EightSecondTrend>},
    {"line over the walk with a bend against it (before)", before<WholeWalkTrend>},
    {"line since the last turn, turns by a sequential test (now)", follower},
};

/// How far the values heard on `heard` before `until` lie along the true signal of `shape`, in
/// standard deviations: the statistic of a test that knows the walk and the noise in advance (a
/// matched filter). At any one moment, calling the same share of standing still "Warmer", no
/// trend, which knows neither, names more walks towards: under Gaussian noise this statistic is
/// the likelihood ratio of the walk against standing still.
double knownShapeEvidence(const SignalWalks::Walk& shape, const SignalWalks::Walk& heard,
                          double until)
{
    double count = 0;
    double sumShape = 0;
    double sumValue = 0;
    double sumShapeShape = 0;
    double sumShapeValue = 0;
    for (const SignalWalks::Advertisement& advertisement : SignalWalks::advertisements(heard)) {
        if (advertisement.seconds >= until) {
            break;
        }
        if (advertisement.rssi == SignalFilter::noStrength) {
            continue;
        }
        const double expected = shape.signalAt(advertisement.seconds);
        count += 1;
        sumShape += expected;
        sumValue += advertisement.rssi;
        sumShapeShape += expected * expected;
        sumShapeValue += expected * advertisement.rssi;
    }
    const double spread = sumShapeShape - sumShape * sumShape / count;
    const double product = sumShapeValue - sumShape * sumValue / count;
    return product / (heard.noise * std::sqrt(spread));
}

/// The share of `walk` in which the trend said warmer, and whether it said so last before `until`.
std::pair<double, bool> saidWarmer(const SignalWalks::Walk& walk, double until)
{
    int warmer = 0;
    int heard = 0;
    bool warmerThen = false;
    const Hear hear = follower();
    SignalWalks::judge(walk, [&](double seconds, int rssi) {
        const Direction said = hear(seconds, rssi);
        warmer += said == Direction::warmer ? 1 : 0;
        ++heard;
        if (seconds < until) {
            warmerThen = said == Direction::warmer;
        }
        return said;
    });
    return {double(warmer) / heard, warmerThen};
}

/// What any trend could do walking towards a device at 6 dB. To name the way over 75 % of the
/// second half, a trend must name it by a deadline. The test above, looking at the deadline and
/// naming standing still "Warmer" as often as a trend may, shows how many walks no trend could
/// name by then.
void printKnownShapeBound()
{
    constexpr unsigned walks = 2000;
    const SignalWalks::Walk first = SignalWalks::towards(1);
    const double deadline = first.seconds - 0.75 * first.seconds / 2;
    std::vector<double> towards;
    std::vector<double> standing;
    std::vector<double> trendWarmer;
    int trendWarmerThen = 0;
    int trendShort = 0;
    for (unsigned seed = 1; seed <= walks; ++seed) {
        const SignalWalks::Walk walk = SignalWalks::towards(seed);
        const SignalWalks::Walk still = SignalWalks::standingStill(walks + seed);
        towards.push_back(knownShapeEvidence(walk, walk, deadline));
        standing.push_back(knownShapeEvidence(walk, still, deadline));
        trendShort += SignalWalks::judge(walk, follower()).right < 0.75 ? 1 : 0;
        const auto [share, then] = saidWarmer(still, deadline);
        trendWarmer.push_back(share);
        trendWarmerThen += then ? 1 : 0;
    }
    const auto tableOfTen = [](double failing) { return 100 * std::pow(1 - failing / walks, 10); };
    std::printf(
        "Walking towards at 6 dB, the way must be named by %.1f s to be named over 75 %% of the "
        "second half.\nOf %u walks towards and %u of standing still: the share of the time "
        "standing still is called\n\"Warmer\", the walks towards that fall short, and the chance "
        "that a table of ten walks has none\nof them, (1 - share short)^10. A trend that says "
        "\"Warmer\" or \"Colder\" at most 10 %% of the time\nsays \"Warmer\" 5 %%:\n",
        deadline, walks, walks);
    std::printf("  the trend, all the time                     %5.1f %%  %4d  %3.0f %%\n"
                "    and at the deadline                       %5.1f %%\n",
                100 * mean(trendWarmer), trendShort, tableOfTen(trendShort),
                100.0 * trendWarmerThen / walks);
    // A test that names standing still this share of the time names this share of its walks at
    // any one moment, such as the deadline.
    const char* test = "a test that knows each walk's true signal";
    for (const double share : {0.05, 0.10}) {
        const double bar = percentile(standing, 1 - share);
        const auto unnamed =
            std::count_if(towards.begin(), towards.end(), [bar](double z) { return z < bar; });
        std::printf("  %-43s %5.1f %%  %4td  %3.0f %%\n", test, 100 * share, unnamed,
                    tableOfTen(double(unnamed)));
        test = "  and the noise, at the deadline";
    }
    std::printf("\n");
}

/// When the trend says warmer or colder to a user standing still at 6 dB: the share of walks that
/// it names at each moment, in steps of five seconds since the find screen opened.
void printStandingByTime()
{
    constexpr unsigned walks = 2000;
    constexpr double step = 5;
    const SignalWalks::Walk first = SignalWalks::standingStill(1);
    std::vector<int> named(static_cast<std::size_t>(std::ceil(first.seconds / step)));
    std::vector<int> heard(named.size());
    for (unsigned seed = 1; seed <= walks; ++seed) {
        const Hear hear = follower();
        SignalWalks::judge(SignalWalks::standingStill(seed), [&](double seconds, int rssi) {
            const Direction said = hear(seconds, rssi);
            const auto slot = static_cast<std::size_t>(seconds / step);
            ++heard[slot];
            named[slot] += said != Direction::holdStill ? 1 : 0;
            return said;
        });
    }
    std::printf(
        "Standing still at 6 dB, %u walks: the share named warmer or colder, by %.0f s since "
        "the screen opened:\n ",
        walks, step);
    for (std::size_t slot = 0; slot < named.size(); ++slot) {
        std::printf("%s %2.0f-%2.0f s %4.1f %%", slot % 6 == 0 ? " " : "", slot * step,
                    (slot + 1) * step, 100.0 * named[slot] / heard[slot]);
        std::printf("%s", slot % 6 == 5 || slot + 1 == named.size() ? "\n" : "");
    }
    std::printf("\n");
}

void printGuideTable()
{
    struct Row
    {
        const char* walk;
        SignalWalks::Walk (*make)(unsigned, double);
    };
    const Row rows[] = {
        {"towards", SignalWalks::towards},
        {"away", SignalWalks::away},
        {"standing still", SignalWalks::standingStill},
        {"turn at 5 m",
         [](unsigned seed, double noise) { return SignalWalks::turnRound(seed, noise); }},
        {"out and back",
         [](unsigned seed, double noise) { return SignalWalks::outAndBack(seed, noise); }}};
    std::printf("\nThe find screen's guide on walks at 1 m/s between 30 m and 1 m from a device "
                "(path loss exponent 2) or from\n5 m out to 15 m and back, 5 advertisements a "
                "second, one in ten without a "
                "strength; %u seeded walks a row.\n"
                "right: the way walked named over the second half (median, worst walk); of ten: "
                "the worst walk of each\nten in turn (median over the batches, batches whose "
                "worst walk reached 75 %%); wrong: walks that named the\nopposite way, and most "
                "of one walk; moving: warmer or colder while standing, over the whole minute\n"
                "(all the time, 95th percentile, worst walk); named: walks that named the way "
                "walked at the turn; turn:\nseconds after it until that way is no longer named "
                "(median, worst).\n",
                walksPerRow);
    for (const Trend& trend : trends) {
        std::printf("\n%s\n%-15s %5s  right   worst  of ten  >=75%%   wrong   most   moving    "
                    "p95   worst  named  turn  worst\n",
                    trend.name, "walk", "noise");
        for (const double noise : {3.0, 6.0, 9.0}) {
            for (const Row& row : rows) {
                const auto make = [&row, noise](unsigned seed) { return row.make(seed, noise); };
                const bool standing = row.make == SignalWalks::standingStill;
                const bool turning = make(1).turnAt.has_value();
                std::printf("%-15s %2.0f dB %s\n", row.walk, noise,
                            cells(walk(make, trend.make), standing, turning).c_str());
            }
        }
    }
    std::printf("\nTurning round at 6 dB: walks that named the way walked at the turn, and "
                "seconds until that way is no\nlonger named (median, worst), by each trend "
                "above:\n");
    for (const double metres : {2.0, 5.0, 10.0}) {
        const auto make = [metres](unsigned seed) {
            return SignalWalks::turnRound(seed, 6, metres);
        };
        std::printf("turn at %2.0f m", metres);
        for (const Trend& trend : trends) {
            std::printf("   %s", turnCells(walk(make, trend.make)).c_str());
        }
        std::printf("\n");
    }
    std::printf("\n");
    printKnownShapeBound();
    printStandingByTime();
    std::fflush(stdout);
}

} // namespace

static void BM_FollowerPerAdvertisement(benchmark::State& state)
{
    const std::vector<int> values = noisySignal(4096);
    SignalFollower follower;
    playAt20PerSecond(state, values, [&follower](double t, int rssi) {
        follower.hear(t, rssi);
        benchmark::DoNotOptimize(follower.direction());
    });
}
BENCHMARK(BM_FollowerPerAdvertisement);

static void BM_FollowerPerAdvertisementWalking(benchmark::State& state)
{
    const std::vector<int> values = walkedSignal();
    SignalFollower follower;
    playAt20PerSecond(state, values, [&follower](double t, int rssi) {
        follower.hear(t, rssi);
        benchmark::DoNotOptimize(follower.direction());
    });
}
BENCHMARK(BM_FollowerPerAdvertisementWalking);

template <typename Trend>
static void BM_TrendPerAdvertisementWalking(benchmark::State& state)
{
    const std::vector<int> values = walkedSignal();
    Trend trend;
    playAt20PerSecond(state, values, [&trend](double t, int rssi) {
        if (rssi != SignalFilter::noStrength) {
            trend.add(t, rssi);
        }
        benchmark::DoNotOptimize(trend.direction());
    });
}
BENCHMARK_TEMPLATE(BM_TrendPerAdvertisementWalking, EightSecondTrend);
BENCHMARK_TEMPLATE(BM_TrendPerAdvertisementWalking, WholeWalkTrend);
BENCHMARK_TEMPLATE(BM_TrendPerAdvertisementWalking, SignalTrend);

static void BM_FindGuideWalks(benchmark::State& state)
{
    for (auto _ : state) {
        printGuideTable();
        std::vector<FindGuideGoals::Trend> goals;
        for (const Trend& trend : trends) {
            goals.push_back({trend.name, trend.make});
        }
        FindGuideGoals::print(WENDLEBROOK_SOURCE_DIR, goals);
    }
}
BENCHMARK(BM_FindGuideWalks)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);

static void BM_SignalGraphPaintMinuteAt20PerSecond(benchmark::State& state)
{
    double now = 0;
    SignalGuide guide([&now] { return now; });
    const std::vector<int> values = noisySignal(1200);
    for (const int value : values) {
        guide.hear(value);
        now += 0.05;
    }
    // The size the graph has on a phone-sized find screen, at twice the pixels.
    SignalGraph graph;
    graph.setSize(QSizeF(338, 120));
    graph.setGuide(&guide);
    QImage image(676, 240, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.scale(2, 2);
        graph.paint(&painter);
    }
}
BENCHMARK(BM_SignalGraphPaintMinuteAt20PerSecond)->Unit(benchmark::kMicrosecond);
