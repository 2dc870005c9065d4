// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Support/SignalWalks.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

/// Signals that real radios recorded (tests/fixtures/real-rssi), and walks simulated from them:
/// for the trend's tests and its benchmark, beside the straight lines under Gaussian noise of
/// `SignalWalks`.
namespace RealSignals {

using Direction = SignalTrend::Direction;
using SignalWalks::Advertisement;

/// The folder of the recorded signals in a source tree.
inline std::string folder(const std::string& sourceDir)
{
    return sourceDir + "/tests/fixtures/real-rssi";
}

inline std::vector<std::vector<std::string>> readCsv(const std::string& path)
{
    std::vector<std::vector<std::string>> rows;
    std::ifstream file(path);
    std::string line;
    std::getline(file, line); // the header
    while (std::getline(file, line)) {
        std::vector<std::string> cells;
        std::stringstream stream(line);
        std::string cell;
        while (std::getline(stream, cell, ',')) {
            cells.push_back(cell);
        }
        if (!cells.empty()) {
            rows.push_back(cells);
        }
    }
    return rows;
}

/// A stretch of a recorded walk that goes at least 2 m one way, as heard by one receiver.
struct Stretch
{
    /// The trace's file and the stretch's start in it, in seconds.
    std::string file;
    double start = 0;
    double seconds = 0;
    /// Warmer: the beacon came closer to the receiver.
    Direction way = Direction::holdStill;
    double metresFrom = 0;
    double metresTo = 0;
    /// Its advertisements, in seconds since the stretch's start.
    std::vector<Advertisement> heard;
    /// The whole trace, for the noise around its moving median.
    std::vector<Advertisement> trace;

    std::string label() const
    {
        std::ostringstream text;
        text << file.substr(0, file.size() - 4) << " at " << start << " s";
        return text.str();
    }
};

/// Every stretch that `segments.csv` lists, towards and away.
inline std::vector<Stretch> stretches(const std::string& sourceDir)
{
    const std::string walks = folder(sourceDir) + "/danis2022-dev";
    std::vector<Stretch> all;
    for (const std::vector<std::string>& row : readCsv(walks + "/segments.csv")) {
        if (row.size() < 6 || (row[3] != "towards" && row[3] != "away")) {
            continue;
        }
        Stretch stretch;
        stretch.file = row[0];
        stretch.start = std::stod(row[1]);
        stretch.seconds = std::stod(row[2]) - stretch.start;
        stretch.way = row[3] == "towards" ? Direction::warmer : Direction::colder;
        stretch.metresFrom = std::stod(row[4]);
        stretch.metresTo = std::stod(row[5]);
        for (const std::vector<std::string>& value : readCsv(walks + "/traces/" + row[0])) {
            const double t = std::stod(value[0]);
            const int rssi = std::stoi(value[1]);
            stretch.trace.push_back({t, rssi});
            if (t >= stretch.start && t <= stretch.start + stretch.seconds) {
                stretch.heard.push_back({t - stretch.start, rssi});
            }
        }
        all.push_back(stretch);
    }
    return all;
}

/// What the trend said over one stretch, read as `--find` prints it: once a second since its
/// first advertisement.
struct Replay
{
    /// Lines of the second half that named the way walked, the opposite way, and all of them.
    int right = 0;
    int wrong = 0;
    int lines = 0;
    /// The same over the whole stretch.
    int wrongAnywhere = 0;
    int linesAnywhere = 0;
};

/// Plays `stretch` to `hear`, which takes each advertisement's time and strength and answers the
/// trend after it.
inline Replay replay(const Stretch& stretch, const std::function<Direction(double, int)>& hear)
{
    Replay result;
    Direction said = Direction::holdStill;
    std::size_t next = 0;
    for (int second = 1; second <= static_cast<int>(stretch.seconds); ++second) {
        while (next < stretch.heard.size() && stretch.heard[next].seconds <= second) {
            said = hear(stretch.heard[next].seconds, stretch.heard[next].rssi);
            ++next;
        }
        const Direction opposite =
            stretch.way == Direction::warmer ? Direction::colder : Direction::warmer;
        ++result.linesAnywhere;
        result.wrongAnywhere += said == opposite ? 1 : 0;
        if (second >= stretch.seconds / 2) {
            ++result.lines;
            result.right += said == stretch.way ? 1 : 0;
            result.wrong += said == opposite ? 1 : 0;
        }
    }
    return result;
}

/// The robot's recordings: the median signal at each centimetre from 0 to 3.4 m.
struct DistanceTable
{
    std::vector<double> metres;
    std::vector<double> median;

    static DistanceTable read(const std::string& sourceDir, const std::string& run)
    {
        DistanceTable table;
        for (const std::vector<std::string>& row :
             readCsv(folder(sourceDir) + "/herald2021/" + run + "_per_distance.csv")) {
            table.metres.push_back(std::stod(row[0]));
            table.median.push_back(std::stod(row[4]));
        }
        return table;
    }

    /// How far each centimetre's median lies from a path-loss line fitted to the whole table
    /// beyond 5 cm: the fading, fixed in space.
    std::vector<double> fading() const
    {
        double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
        for (std::size_t i = 0; i < metres.size(); ++i) {
            if (metres[i] < 0.05) {
                continue;
            }
            const double x = std::log10(metres[i]);
            n += 1;
            sx += x;
            sy += median[i];
            sxx += x * x;
            sxy += x * median[i];
        }
        const double slope = (sxy - sx * sy / n) / (sxx - sx * sx / n);
        const double level = (sy - slope * sx) / n;
        std::vector<double> residuals;
        for (std::size_t i = 0; i < metres.size(); ++i) {
            if (metres[i] >= 0.05) {
                residuals.push_back(median[i] - level - slope * std::log10(metres[i]));
            }
        }
        return residuals;
    }
};

/// The noise of recorded signals around their moving median (two seconds each way): its
/// standard deviation and a robust estimate of it (1.4826 times the median absolute residual).
struct NoiseFit
{
    double deviation = 0;
    double robust = 0;
    /// The Student t whose tails give the same ratio of the two, and its scale in dB.
    double degreesOfFreedom = 0;
    double scale = 0;
};

inline NoiseFit fitNoise(const std::vector<Stretch>& stretches)
{
    std::vector<double> residuals;
    std::vector<std::string> seen;
    for (const Stretch& stretch : stretches) {
        if (std::find(seen.begin(), seen.end(), stretch.file) != seen.end()) {
            continue;
        }
        seen.push_back(stretch.file);
        const std::vector<Advertisement>& trace = stretch.trace;
        for (std::size_t i = 0; i < trace.size(); ++i) {
            std::vector<double> around;
            for (const Advertisement& other : trace) {
                if (std::abs(other.seconds - trace[i].seconds) <= 2.0) {
                    around.push_back(other.rssi);
                }
            }
            std::nth_element(around.begin(), around.begin() + around.size() / 2, around.end());
            residuals.push_back(trace[i].rssi - around[around.size() / 2]);
        }
    }
    NoiseFit fit;
    double sum = 0;
    for (const double r : residuals) {
        sum += r * r;
    }
    fit.deviation = std::sqrt(sum / double(residuals.size()));
    std::vector<double> absolute;
    for (const double r : residuals) {
        absolute.push_back(std::abs(r));
    }
    std::nth_element(absolute.begin(), absolute.begin() + absolute.size() / 2, absolute.end());
    fit.robust = 1.4826 * absolute[absolute.size() / 2];
    // The ratio of the two for a Student t falls from 1.53 at 3 degrees of freedom to 1 for a
    // Gaussian; the median absolute value of a unit t, by degrees of freedom.
    const double ratio = fit.deviation / fit.robust;
    constexpr struct
    {
        double nu;
        double mad;
    } table[] = {{3, 0.7649}, {4, 0.7407},  {5, 0.7267}, {6, 0.7176},
                 {8, 0.7064}, {12, 0.6955}, {30, 0.6830}};
    fit.degreesOfFreedom = table[std::size(table) - 1].nu;
    for (const auto& row : table) {
        const double sd = std::sqrt(row.nu / (row.nu - 2));
        if (sd / (1.4826 * row.mad) <= ratio) {
            fit.degreesOfFreedom = row.nu;
            fit.scale = fit.robust / (1.4826 * row.mad);
            break;
        }
    }
    if (fit.scale == 0) {
        fit.scale = fit.robust / (1.4826 * 0.6830);
    }
    return fit;
}

/// A walk as a real radio would hear it: path loss with an exponent of the room, the fading of
/// the robot's table fixed in space along the way, the walker's body in the way of the signal
/// while the device is behind them, and heavy-tailed noise.
struct RealisticWalk
{
    SignalWalks::Walk shape;
    /// The fading, a value a centimetre, repeated along the way.
    const std::vector<double>* fading = nullptr;
    double exponent = 2;
    /// dB that the body takes off while the device is behind the walker.
    double shadow = 6;
    NoiseFit noise;
    double perSecond = 2;

    double signalAt(double t) const
    {
        const double metres = shape.metres(t);
        double signal = -59.0 - 10.0 * exponent * std::log10(metres);
        if (fading && !fading->empty()) {
            const auto cm = static_cast<std::size_t>(std::lround(metres * 100)) % fading->size();
            signal += (*fading)[cm];
        }
        // Walking away, the device is behind the walker; turning takes a second.
        const double step = 0.5;
        const double before = shape.metres(std::max(0.0, t - step));
        const double after = shape.metres(std::min(shape.seconds, t + step));
        const double away = std::clamp((after - before) / (2 * step), -1.0, 1.0);
        signal -= shadow * std::max(0.0, away);
        return signal;
    }
};

/// Every advertisement of `walk`: `perSecond` of them with the radio's jitter of a tenth of the
/// interval, one in ten without a strength.
inline std::vector<Advertisement> advertisements(const RealisticWalk& walk)
{
    std::mt19937 random(walk.shape.seed);
    std::student_t_distribution<double> noise(walk.noise.degreesOfFreedom);
    std::uniform_real_distribution<double> jitter(-0.1, 0.1);
    std::bernoulli_distribution withoutStrength(0.1);
    std::vector<Advertisement> heard;
    const int count = static_cast<int>(walk.shape.seconds * walk.perSecond);
    for (int i = 0; i < count; ++i) {
        const double t = std::max(0.0, (i + jitter(random)) / walk.perSecond);
        int rssi = std::clamp(
            static_cast<int>(std::lround(walk.signalAt(t) + walk.noise.scale * noise(random))),
            -127, 126);
        if (withoutStrength(random)) {
            rssi = SignalFilter::noStrength;
        }
        heard.push_back({t, rssi});
    }
    return heard;
}

} // namespace RealSignals
