// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WholeWalkTrend.h"

#include <algorithm>
#include <cmath>

namespace {

/// Moving the origin this often keeps the sums small over hours.
constexpr double rebaseAfterSeconds = 4 * WholeWalkTrend::longestWindowSeconds;
/// Where in the latest seconds a bend may be: at most this many places, spread evenly, so that
/// twenty advertisements a second cost little more than five.
constexpr std::uint64_t bendPlaces = 10;

} // namespace

WholeWalkTrend::WholeWalkTrend()
    : m_points(capacity)
{}

void WholeWalkTrend::add(double seconds, double dbm)
{
    if (m_added == m_oldest) {
        m_originT = seconds;
        m_originX = dbm;
        m_addedSinceRebase = 0;
    }
    if (m_added - m_oldest == static_cast<std::uint64_t>(capacity)) {
        ++m_oldest;
    }
    Point point{seconds - m_originT, dbm - m_originX};
    if (m_added > m_oldest) {
        const Point& before = at(m_added - 1);
        point.sumT = before.sumT;
        point.sumX = before.sumX;
        point.sumTT = before.sumTT;
        point.sumTX = before.sumTX;
        point.sumXX = before.sumXX;
    }
    point.sumT += point.t;
    point.sumX += point.x;
    point.sumTT += point.t * point.t;
    point.sumTX += point.t * point.x;
    point.sumXX += point.x * point.x;
    m_points[static_cast<std::size_t>(m_added % capacity)] = point;
    ++m_added;
    ++m_addedSinceRebase;
    while (point.t - at(m_oldest).t > longestWindowSeconds) {
        ++m_oldest;
    }
    m_windowStart = std::max(m_windowStart, m_oldest);
    if (m_addedSinceRebase >= static_cast<std::uint64_t>(capacity) ||
        point.t > rebaseAfterSeconds) {
        rebase();
    }
    // Times from here on are the newest origin's.
    const double newest = at(m_added - 1).t;
    if (m_doubt && m_doubt->at < m_oldest) {
        m_doubt.reset();
    }
    if (m_doubt) {
        if (newest - m_doubt->noticed >= doubtSeconds) {
            settleDoubt();
        }
    } else if (const std::optional<Bend> bend = clearestBend()) {
        m_doubt = bend;
        m_doubt->noticed = newest;
        m_doubt->noticedAt = m_added;
        m_direction = Direction::holdStill;
    }
    judge();
}

void WholeWalkTrend::reset()
{
    m_oldest = m_added;
    m_windowStart = m_added;
    m_bendStart = m_added;
    m_bendLineStart = m_added;
    m_doubt.reset();
    m_slope.reset();
    m_direction = Direction::holdStill;
}

const WholeWalkTrend::Point& WholeWalkTrend::at(std::uint64_t index) const
{
    return m_points[static_cast<std::size_t>(index % capacity)];
}

void WholeWalkTrend::rebase()
{
    // The sums start again from the oldest value kept, which becomes the origin.
    const Point oldest = at(m_oldest);
    m_originT += oldest.t;
    m_originX += oldest.x;
    Sums total;
    for (std::uint64_t i = m_oldest; i < m_added; ++i) {
        Point& point = m_points[static_cast<std::size_t>(i % capacity)];
        point.t -= oldest.t;
        point.x -= oldest.x;
        total.t += point.t;
        total.x += point.x;
        total.tt += point.t * point.t;
        total.tx += point.t * point.x;
        total.xx += point.x * point.x;
        point.sumT = total.t;
        point.sumX = total.x;
        point.sumTT = total.tt;
        point.sumTX = total.tx;
        point.sumXX = total.xx;
    }
    if (m_doubt) {
        m_doubt->before.line.meanT -= oldest.t;
        m_doubt->before.line.meanX -= oldest.x;
        m_doubt->before.end -= oldest.t;
        m_doubt->noticed -= oldest.t;
    }
    m_addedSinceRebase = 0;
}

WholeWalkTrend::Sums WholeWalkTrend::sums(std::uint64_t first, std::uint64_t end) const
{
    if (end <= first) {
        return {};
    }
    // The sums up to the last, less those before the first.
    const Point& from = at(first);
    const Point& last = at(end - 1);
    return {static_cast<double>(end - first),
            last.sumT - from.sumT + from.t,
            last.sumX - from.sumX + from.x,
            last.sumTT - from.sumTT + from.t * from.t,
            last.sumTX - from.sumTX + from.t * from.x,
            last.sumXX - from.sumXX + from.x * from.x};
}

WholeWalkTrend::Fit WholeWalkTrend::fit(const Sums& sums)
{
    Fit line;
    line.meanT = sums.t / sums.n;
    line.meanX = sums.x / sums.n;
    const double spreadT = sums.tt - sums.t * line.meanT;
    line.spreadT = spreadT;
    if (spreadT <= 0 || sums.n <= 2) {
        line.standardError = HUGE_VAL;
        return line;
    }
    const double covariance = sums.tx - sums.t * line.meanX;
    line.slope = covariance / spreadT;
    const double residual = std::max(0.0, sums.xx - sums.x * line.meanX - line.slope * covariance);
    line.deviation = std::sqrt(residual / (sums.n - 2));
    line.standardError = line.deviation / std::sqrt(spreadT);
    return line;
}

bool WholeWalkTrend::judgeable(std::uint64_t index) const
{
    return index < m_added && m_added - index >= static_cast<std::uint64_t>(judgedAfterValues) &&
           at(m_added - 1).t - at(index).t >= judgedAfterSeconds;
}

std::optional<WholeWalkTrend::Bend> WholeWalkTrend::clearestBend()
{
    if (m_direction == Direction::holdStill) {
        return std::nullopt;
    }
    const double newest = at(m_added - 1).t;
    m_bendStart = std::max(m_bendStart, m_windowStart);
    while (newest - at(m_bendStart).t >= bendSeconds) {
        ++m_bendStart;
    }
    m_bendLineStart = std::max(m_bendLineStart, m_windowStart);
    while (at(m_bendStart).t - at(m_bendLineStart).t > bendLineSeconds) {
        ++m_bendLineStart;
    }
    // The bend may be anywhere in the latest seconds (at most `bendPlaces` of them are tried),
    // each against the line through the signal just before it.
    std::optional<Bend> clearest;
    std::uint64_t lineStart = m_bendLineStart;
    const std::uint64_t stride = std::max<std::uint64_t>(1, (m_added - m_bendStart) / bendPlaces);
    for (std::uint64_t i = m_bendStart;
         m_added - i >= static_cast<std::uint64_t>(fewestBendValues) &&
         newest - at(i).t >= shortestBendSeconds;
         i += stride) {
        while (at(i).t - at(lineStart).t > bendLineSeconds) {
            ++lineStart;
        }
        const Sums values = sums(lineStart, i);
        if (values.n < judgedAfterValues || at(i - 1).t - at(lineStart).t < judgedAfterSeconds) {
            continue;
        }
        const Before before{fit(values), values.n, at(i - 1).t, m_direction};
        const double confidence = against(before, i);
        if (!clearest || confidence > clearest->confidence) {
            clearest = Bend{i, before, confidence};
        }
    }
    if (!clearest || clearest->confidence < bendConfidence) {
        return std::nullopt;
    }
    return clearest;
}

double WholeWalkTrend::onward(const Before& before)
{
    // The signal of a walk towards a device only steepens, so values below the line's
    // continuation are a turn; the line goes on less its standard error, as a steep line from a
    // few values may be steep by chance. The signal of a walk away flattens by itself, the more
    // the nearer it began: there only a rise from where the line had come to is a turn.
    return before.direction == Direction::warmer
               ? std::max(0.0, before.line.slope - before.line.standardError)
               : 0.0;
}

double WholeWalkTrend::levelAt(const Before& before, double bend)
{
    const Fit& line = before.line;
    return line.meanX + line.slope * (before.end - line.meanT) +
           onward(before) * (bend - before.end);
}

double WholeWalkTrend::against(const Before& before, std::uint64_t index) const
{
    // The values after the bend against the line's continuation, weighted by the time since the
    // bend, u, as a turn grows with it: the score of a line that leaves the old one there.
    const Sums after = sums(index, m_added);
    const double bend = at(index).t;
    const double sumU = after.t - after.n * bend;
    const double sumXU = after.tx - bend * after.x;
    const double sumUU = after.tt - 2 * bend * after.t + after.n * bend * bend;
    if (sumUU <= 0) {
        return 0;
    }
    const double weighted = sumXU - levelAt(before, bend) * sumU - onward(before) * sumUU;
    // Its spread: the values' noise, and the uncertainty of the line's level carried on to where
    // it is compared.
    const double deviation = std::max(before.line.deviation, leastDeviation);
    const double variance = deviation * deviation * (sumUU + sumU * sumU / before.values);
    return (before.direction == Direction::warmer ? -weighted : weighted) / std::sqrt(variance);
}

void WholeWalkTrend::settleDoubt()
{
    // The values since the bend was noticed are new evidence: the values that made the bend
    // would make it again. Unless they too lie clearly against the old line's continuation, the
    // bend was the radio's noise.
    const Bend& bend = *m_doubt;
    const Sums since = sums(bend.noticedAt, m_added);
    const double from = at(bend.at).t;
    const double residual = since.x - since.n * levelAt(bend.before, from) -
                            onward(bend.before) * (since.t - since.n * from);
    const double deviation = std::max(bend.before.line.deviation, leastDeviation);
    const double spread = deviation * std::sqrt(since.n + since.n * since.n / bend.before.values);
    const double against =
        (bend.before.direction == Direction::warmer ? -residual : residual) / spread;
    if (since.n > 0 && against >= doubtEndsConfidence) {
        m_windowStart = bend.at;
    } else {
        m_direction = bend.before.direction;
    }
    m_doubt.reset();
}

void WholeWalkTrend::judge()
{
    if (!judgeable(m_windowStart)) {
        m_slope.reset();
        m_direction = Direction::holdStill;
        m_doubt.reset();
        return;
    }
    const Fit line = fit(sums(m_windowStart, m_added));
    m_slope = line.slope;
    if (m_doubt) {
        return;
    }
    const double way = m_direction == Direction::warmer   ? 1.0
                       : m_direction == Direction::colder ? -1.0
                                                          : 0.0;
    if (way != 0 && way * line.slope >= leaveSlope &&
        way * line.slope >= stayConfidence * line.standardError) {
        return;
    }
    const double span = at(m_added - 1).t - at(m_windowStart).t;
    const double needed = enterConfidence * std::sqrt(std::max(1.0, fullWindowSeconds / span));
    m_direction = Direction::holdStill;
    if (std::abs(line.slope) >= enterSlope && std::abs(line.slope) >= needed * line.standardError) {
        m_direction = line.slope > 0 ? Direction::warmer : Direction::colder;
    }
}
