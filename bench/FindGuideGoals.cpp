// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FindGuideGoals.h"

#include "Support/RealSignals.h"
#include "Support/SignalWalks.h"

#include <algorithm>
#include <cstdio>
#include <random>

namespace FindGuideGoals {
namespace {

using Direction = SignalTrend::Direction;
using SignalWalks::Advertisement;

// Seeds run from 1 to this number in every row, so the trends of a row are judged on the same
// walks and differ only by their own answers. One walk is 0.5 % of a row, which is the finest step
// of any count of walks.
constexpr unsigned walksPerRow = 200;
// Advertisements a second, one row each for every model and kind of walk.
constexpr double rates[] = {0.5, 1, 2, 5, 10};

// Takes its values by copy because it sorts them, and callers still need their own order
// untouched. An even count gives the mean of the middle two: 1, 3, 4, 10 gives 3.5. An empty list
// gives 0.
double median(std::vector<double> values)
{
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double percentile(std::vector<double> values, double share)
{
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(std::lround(share * double(values.size() - 1)));
    return values[index];
}

// Both answers are two characters wide, so a missed goal does not shift the rest of its row.
const char* mark(bool met)
{
    return met ? "  " : " !";
}

/// The kinds of walk, each at a pace of 1 m/s.
enum class Kind { towards, away, turnRound, outAndBack, standingStill };

struct KindRow
{
    const char* name;
    Kind kind;
};

// Standing still has no row here: it has no way to name, so printStanding asks for that kind
// itself and counts differently.
constexpr KindRow kinds[] = {{"towards", Kind::towards},
                             {"away", Kind::away},
                             {"turn at 5 m", Kind::turnRound},
                             {"out and back", Kind::outAndBack}};

SignalWalks::Walk shapeOf(Kind kind, unsigned seed, double perSecond)
{
    SignalWalks::Walk walk;
    switch (kind) {
    case Kind::towards:
        walk = SignalWalks::towards(seed);
        break;
    case Kind::away:
        walk = SignalWalks::away(seed);
        break;
    case Kind::turnRound:
        walk = SignalWalks::turnRound(seed);
        break;
    case Kind::outAndBack:
        walk = SignalWalks::outAndBack(seed);
        break;
    case Kind::standingStill:
        walk = SignalWalks::standingStill(seed);
        break;
    }
    // The shapes are made from a seed alone, so the rate is set afterwards, the same way for every
    // kind.
    walk.perSecond = perSecond;
    return walk;
}

/// The simulations: Gaussian noise of 6 dB on path loss of exponent 2, or the realistic one.
struct Model
{
    const char* name;
    bool realistic;
};

constexpr Model models[] = {{"Gaussian 6 dB", false}, {"realistic", true}};

// What the recordings yield for the realistic model. print fills it once, before any simulated
// table, and the tables only read it.
struct World
{
    RealSignals::NoiseFit noise;
    std::vector<double> fading;
};

/// A walk of `kind` from `seed` and its advertisements under `model`.
std::pair<SignalWalks::Walk, std::vector<Advertisement>>
simulate(const World& world, const Model& model, Kind kind, unsigned seed, double perSecond)
{
    const SignalWalks::Walk shape = shapeOf(kind, seed, perSecond);
    if (!model.realistic) {
        // The Gaussian model needs nothing from the world; its advertisements follow from the
        // shape and its seed.
        return {shape, SignalWalks::advertisements(shape)};
    }
    // The room's path-loss exponent and the body's shadow differ from walk to walk.
    std::mt19937 random(seed * 7919u + 17u);
    // The generator above depends on the seed alone, so a seed keeps its room and its body at
    // every rate and for every trend.
    RealSignals::RealisticWalk walk;
    walk.shape = shape;
    // Borrowed, not copied: the world must outlive this walk, as it does while print runs.
    walk.fading = &world.fading;
    // The exponent is drawn before the shadow from one generator. Swapping the two draws, or
    // adding one before them, would change every realistic walk and so the figures of all three
    // simulated tables.
    walk.exponent = std::uniform_real_distribution<double>(1.6, 3.0)(random);
    walk.shadow = std::uniform_real_distribution<double>(3.0, 9.0)(random);
    walk.noise = world.noise;
    // The rate stands both in the shape and here; the two have to agree, so both come from the
    // same argument.
    walk.perSecond = perSecond;
    return {shape, RealSignals::advertisements(walk)};
}

// Replays each stretch through each trend and sums up by the way walked, one row for each way and
// one for both together.
void printReal(const std::vector<RealSignals::Stretch>& stretches, const std::vector<Trend>& trends)
{
    std::printf("\nRecorded walks (%zu stretches of two walks past twelve receivers, about 1.9 "
                "advertisements a second),\nreplayed from each stretch's first advertisement and "
                "read once a second as --find prints it.\nwrong: lines of the second halves that "
                "named the opposite way (goal <= 2 %%), and of the whole\nstretches; stretches "
                "that ever did; right: the way walked over the second half, median stretch\n(goal "
                ">= 50 %%). ! marks a goal missed.\n",
                stretches.size());
    std::printf("%-9s", "way");
    for (const Trend& trend : trends) {
        std::printf(" | %-44s", trend.name.c_str());
    }
    std::printf("\n%-9s", "");
    for (std::size_t i = 0; i < trends.size(); ++i) {
        std::printf(" | %8s %7s %10s %8s   ", "wrong", "whole", "stretches", "right");
    }
    std::printf("\n");
    // No stretch is picked by holdStill here: it stands for the row that takes in all stretches,
    // and the filter below lets everything through for it.
    for (const Direction way : {Direction::warmer, Direction::colder, Direction::holdStill}) {
        std::printf("%-9s", way == Direction::warmer   ? "towards"
                            : way == Direction::colder ? "away"
                                                       : "both");
        for (const Trend& trend : trends) {
            int wrong = 0, lines = 0, wrongAnywhere = 0, linesAnywhere = 0, misled = 0, count = 0;
            std::vector<double> right;
            for (const RealSignals::Stretch& stretch : stretches) {
                if (way != Direction::holdStill && stretch.way != way) {
                    continue;
                }
                // Each stretch gets its own Hear from make(), so that what a trend gathered on one
                // stretch need not colour the next.
                const RealSignals::Replay replay = RealSignals::replay(stretch, trend.make());
                wrong += replay.wrong;
                lines += replay.lines;
                wrongAnywhere += replay.wrongAnywhere;
                linesAnywhere += replay.linesAnywhere;
                // A stretch counts once, however many of its lines were wrong.
                misled += replay.wrongAnywhere > 0 ? 1 : 0;
                ++count;
                // A stretch without lines counts as 0 and so pulls the median down, rather than
                // dropping out of it.
                right.push_back(replay.lines ? double(replay.right) / replay.lines : 0);
            }
            // Pooled over lines, so long stretches weigh more: 1 wrong of 10 and 0 of 90 give 1 %,
            // not the 5 % that a mean of the two shares would. The median of the right shares
            // weighs each stretch alike.
            const double wrongShare = lines ? double(wrong) / lines : 0;
            const double rightMedian = median(right);
            std::printf(" | %6.1f%%%s %5.1f%% %4d of %-3d %5.1f%%%s ", 100 * wrongShare,
                        mark(wrongShare <= 0.02), 100.0 * wrongAnywhere / linesAnywhere, misled,
                        count, 100 * rightMedian, mark(rightMedian >= 0.5));
        }
        std::printf("\n");
    }
}

void printSimulated(const World& world, const std::vector<Trend>& trends)
{
    std::printf(
        "\nSimulated walks at 1 m/s between 30 m and 1 m (or 5 m and 15 m), %u seeded walks "
        "a row, one advertisement\nin ten without a strength. Gaussian: straight path "
        "loss (exponent 2) under 6 dB of Gaussian noise.\nRealistic: path loss of exponent "
        "1.6 to 3, the robot's fading by distance, the body's shadow of 3\nto 9 dB while "
        "walking away, Student t noise (%.0f degrees of freedom, scale %.1f dB) fitted to "
        "the\nrecorded walks, jittered advertisements. wrong: advertisements that named "
        "the opposite way (goal\n<= 1 %%), walks that ever did; right: the way walked "
        "over the second half, median walk.\n",
        walksPerRow, world.noise.degreesOfFreedom, world.noise.scale);
    std::printf("%-13s %-12s %5s", "model", "walk", "rate");
    for (const Trend& trend : trends) {
        std::printf(" | %-26.26s", trend.name.c_str());
    }
    std::printf("\n");
    for (const Model& model : models) {
        for (const KindRow& kind : kinds) {
            for (const double rate : rates) {
                std::printf("%-13s %-12s %5.1f", model.name, kind.name, rate);
                for (const Trend& trend : trends) {
                    double wrong = 0;
                    int misled = 0;
                    std::vector<double> right;
                    for (unsigned seed = 1; seed <= walksPerRow; ++seed) {
                        // Made anew for each trend, but from the same seed, so every column of the
                        // row hears the same advertisements.
                        const auto [walk, heard] = simulate(world, model, kind.kind, seed, rate);
                        const SignalWalks::Outcome outcome =
                            SignalWalks::judge(walk, heard, trend.make());
                        // Adding a two-hundredth of each walk's share leaves the mean over walks,
                        // whatever their number of advertisements. One walk wrong throughout and
                        // the others never gives 0.5 %, which still meets the goal; the count of
                        // misled walks beside it shows such a case.
                        wrong += outcome.wrong / walksPerRow;
                        misled += outcome.wrong > 0 ? 1 : 0;
                        right.push_back(outcome.right);
                    }
                    std::printf(" | %5.2f%%%s %3d  %5.1f%%    ", 100 * wrong, mark(wrong <= 0.01),
                                misled, 100 * median(right));
                }
                std::printf("\n");
            }
        }
    }
}

// Feeds the trends itself instead of using SignalWalks::judge, since without a way walked both
// "Warmer" and "Colder" are false and only how often they are said matters.
void printStanding(const World& world, const std::vector<Trend>& trends)
{
    std::printf("\nStanding still 10 m from the device for a minute, %u seeded walks a row: the "
                "share of the time after\nthe first 10 s that each walk was told \"Warmer\" or "
                "\"Colder\": median, 95th and 99th percentile, worst\nwalk, walks over 10 %% "
                "(goals: 99th percentile <= 10 %%, worst <= 20 %%).\n",
                walksPerRow);
    std::printf("%-13s %5s", "model", "rate");
    for (const Trend& trend : trends) {
        std::printf(" | %-36.36s", trend.name.c_str());
    }
    std::printf("\n");
    for (const Model& model : models) {
        for (const double rate : rates) {
            std::printf("%-13s %5.1f", model.name, rate);
            for (const Trend& trend : trends) {
                std::vector<double> shares;
                for (unsigned seed = 1; seed <= walksPerRow; ++seed) {
                    const auto [walk, heard] =
                        simulate(world, model, Kind::standingStill, seed, rate);
                    const Hear hear = trend.make();
                    int named = 0;
                    int counted = 0;
                    for (const Advertisement& advertisement : heard) {
                        // The trend hears the first 10 s too, and only the counting waits.
                        // Skipping the call for them would merely move its start-up into the
                        // counted time.
                        const Direction said = hear(advertisement.seconds, advertisement.rssi);
                        if (advertisement.seconds >= 10) {
                            ++counted;
                            named += said != Direction::holdStill ? 1 : 0;
                        }
                    }
                    // One share for each walk, so the percentiles are over walks and not
                    // advertisements. At 0.5 a second about 25 advertisements are counted, so 3
                    // named ones already make 12 %.
                    shares.push_back(counted ? double(named) / counted : 0);
                }
                const double p99 = percentile(shares, 0.99);
                // Needs at least one share, which holds as long as walksPerRow is above 0.
                const double worst = *std::max_element(shares.begin(), shares.end());
                // A share of exactly 10 % is not over, in step with the goal's <=. The count is a
                // signed difference type, hence %td below.
                const auto over = std::count_if(shares.begin(), shares.end(),
                                                [](double share) { return share > 0.10; });
                std::printf(" | %4.1f%% %4.1f%% %4.1f%%%s %4.1f%%%s %3td ", 100 * median(shares),
                            100 * percentile(shares, 0.95), 100 * p99, mark(p99 <= 0.10),
                            100 * worst, mark(worst <= 0.20), over);
            }
            std::printf("\n");
        }
    }
}

void printTurns(const World& world, const std::vector<Trend>& trends)
{
    std::printf("\nTurning round 5 m from the device at 2 advertisements a second, %u walks: "
                "walks that named the way\nwalked at the turn, and seconds after it until that "
                "way is no longer named: median (goal <= 6 s),\n95th percentile.\n",
                walksPerRow);
    std::printf("%-13s", "model");
    for (const Trend& trend : trends) {
        std::printf(" | %-22.22s", trend.name.c_str());
    }
    std::printf("\n");
    for (const Model& model : models) {
        std::printf("%-13s", model.name);
        for (const Trend& trend : trends) {
            std::vector<double> left;
            int named = 0;
            for (unsigned seed = 1; seed <= walksPerRow; ++seed) {
                const auto [walk, heard] = simulate(world, model, Kind::turnRound, seed, 2);
                const SignalWalks::Outcome outcome = SignalWalks::judge(walk, heard, trend.make());
                // The truth is taken one second before the turn, where the old way still holds.
                // Only walks whose trend named that way at the turn are timed, as the others have
                // nothing to let go of; the times therefore describe the named walks alone. turnAt
                // must be set, so this works for walks that turn.
                if (outcome.atTurn == walk.truthAt(*walk.turnAt - 1)) {
                    ++named;
                    // A trend that never lets go is given the time from the turn to the walk's
                    // end, which keeps it in the median as a long wait instead of leaving it out.
                    left.push_back(outcome.leftAfter.value_or(walk.seconds - *walk.turnAt));
                }
            }
            const double typical = median(left);
            std::printf(" | %3d %5.1f s%s %5.1f s ", named, typical, mark(typical <= 6),
                        percentile(left, 0.95));
        }
        std::printf("\n");
    }
}

} // namespace

void print(const std::string& sourceDir, const std::vector<Trend>& trends)
{
    // These stretches serve twice: the noise of the realistic model is fitted to them, and
    // printReal replays them.
    const std::vector<RealSignals::Stretch> stretches = RealSignals::stretches(sourceDir);
    World world;
    world.noise = RealSignals::fitNoise(stretches);
    world.fading = RealSignals::DistanceTable::read(sourceDir, "20210312-1049-A").fading();
    // An empty fading table is printed as a span of 0, because its largest and smallest elements
    // could not be read.
    std::printf("\nThe find screen's guide against its goals. Noise of the recorded walks around "
                "their moving median:\n%.1f dB, robustly %.1f dB; the robot's fading by distance "
                "spans %.0f dB.\n",
                world.noise.deviation, world.noise.robust,
                world.fading.empty()
                    ? 0.0
                    : *std::max_element(world.fading.begin(), world.fading.end()) -
                          *std::min_element(world.fading.begin(), world.fading.end()));
    printReal(stretches, trends);
    printSimulated(world, trends);
    printStanding(world, trends);
    printTurns(world, trends);
    std::printf("\n");
    // Pushes the tables out before returning, so that they do not linger in the buffer when the
    // output goes to a file or pipe.
    std::fflush(stdout);
}

} // namespace FindGuideGoals
