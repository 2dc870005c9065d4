// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SignalTrend.h"

#include <algorithm>
#include <cmath>

namespace {

/// Moving the origin this often keeps the sums small over hours.
constexpr double rebaseAfterSeconds = 4 * SignalTrend::longestWindowSeconds;
/// Where in the latest seconds a turn may be: at most this many places, spread evenly, so that
/// twenty advertisements a second cost little more than five.
constexpr std::uint64_t turnPlaces = 10;

} // namespace

SignalTrend::SignalTrend()
    : m_points(capacity)
{}

void SignalTrend::add(double seconds, double dbm)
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
    if (m_doubt && m_doubt->at < m_windowStart) {
        // The line before the doubt has left the window: nothing is left to weigh it against.
        m_direction = m_doubt->direction;
        m_doubt.reset();
    }
    if (m_doubt) {
        weighDoubt();
    } else if (m_direction != Direction::holdStill) {
        if (const auto turn = likeliestTurn(m_direction); turn && turn->second >= doubtConfidence) {
            m_doubt = turn->first;
            m_doubtSince = m_added - 1;
            m_direction = Direction::holdStill;
            weighDoubt();
        }
    }
    judge();
}

void SignalTrend::reset()
{
    m_oldest = m_added;
    m_windowStart = m_added;
    m_turnStart = m_added;
    m_turnLineStart = m_added;
    m_doubt.reset();
    m_slope.reset();
    m_direction = Direction::holdStill;
    m_why = HoldReason::tooLittleSignal;
}

const SignalTrend::Point& SignalTrend::at(std::uint64_t index) const
{
    return m_points[static_cast<std::size_t>(index % capacity)];
}

void SignalTrend::rebase()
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
    m_addedSinceRebase = 0;
}

SignalTrend::Sums SignalTrend::sums(std::uint64_t first, std::uint64_t end) const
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

SignalTrend::Fit SignalTrend::fit(const Sums& sums)
{
    Fit line;
    line.meanT = sums.t / sums.n;
    line.meanX = sums.x / sums.n;
    line.spreadT = sums.tt - sums.t * line.meanT;
    if (line.spreadT <= 0 || sums.n <= 2) {
        line.deviation = priorDeviation;
        line.standardError = HUGE_VAL;
        return line;
    }
    const double covariance = sums.tx - sums.t * line.meanX;
    line.slope = covariance / line.spreadT;
    const double residual = std::max(0.0, sums.xx - sums.x * line.meanX - line.slope * covariance);
    line.deviation = std::sqrt((residual + priorValues * priorDeviation * priorDeviation) /
                               (sums.n - 2 + priorValues));
    line.standardError = line.deviation / std::sqrt(line.spreadT);
    return line;
}

bool SignalTrend::judgeable(std::uint64_t index) const
{
    return index < m_added && m_added - index >= static_cast<std::uint64_t>(judgedAfterValues) &&
           at(m_added - 1).t - at(index).t >= judgedAfterSeconds;
}

bool SignalTrend::steady(const Fit& line) const
{
    const double first = at(m_windowStart).t;
    const double newest = at(m_added - 1).t;
    if (newest - first < steadySeconds) {
        return false;
    }
    // The first value of the latest half, by bisection: times rise with the index.
    std::uint64_t low = m_windowStart;
    std::uint64_t high = m_added - 1;
    while (low < high) {
        const std::uint64_t middle = low + (high - low) / 2;
        if (at(middle).t < (first + newest) / 2) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    const Fit half = fit(sums(low, m_added));
    const double way = line.slope > 0 ? 1.0 : -1.0;
    return way * half.slope >= steadyHalfConfidence * half.standardError;
}

std::optional<std::pair<SignalTrend::Turn, double>> SignalTrend::likeliestTurn(Direction direction)
{
    const double newest = at(m_added - 1).t;
    m_turnStart = std::max(m_turnStart, m_windowStart);
    while (newest - at(m_turnStart).t >= turnSeconds) {
        ++m_turnStart;
    }
    // The signal of a walk towards a device only steepens: it goes on at least as steeply as the
    // walk so far surely went.
    double onward = 0;
    if (direction == Direction::warmer) {
        const Fit walk = fit(sums(m_windowStart, m_added));
        onward = std::max(0.0, walk.slope - walk.standardError);
    }
    m_turnLineStart = std::max(m_turnLineStart, m_windowStart);
    while (at(m_turnStart).t - at(m_turnLineStart).t > turnLineSeconds) {
        ++m_turnLineStart;
    }
    std::optional<std::pair<Turn, double>> likeliest;
    std::uint64_t lineStart = m_turnLineStart;
    const std::uint64_t stride = std::max<std::uint64_t>(1, (m_added - m_turnStart) / turnPlaces);
    for (std::uint64_t i = m_turnStart;
         m_added - i >= static_cast<std::uint64_t>(fewestTurnValues) &&
         newest - at(i).t >= shortestTurnSeconds;
         i += stride) {
        while (at(i).t - at(lineStart).t > turnLineSeconds) {
            ++lineStart;
        }
        if (i - lineStart < static_cast<std::uint64_t>(judgedAfterValues) ||
            at(i - 1).t - at(lineStart).t < judgedAfterSeconds) {
            continue;
        }
        const Turn turn{i, lineStart, direction, onward};
        const double confidence = against(turn);
        if (!likeliest || confidence > likeliest->second) {
            likeliest = std::pair(turn, confidence);
        }
    }
    return likeliest;
}

double SignalTrend::against(const Turn& turn) const
{
    // A line that bends at the place, fitted to the values on both sides of it: the slope after
    // the bend against the way before it. The signal of a walk towards a device only steepens,
    // so it goes on at least as steeply as before; the signal of a walk away flattens by itself,
    // so there only a rise is a turn. With v and u the times before and after the place, the
    // line is level + slope before * v + slope after * u.
    const double place = at(turn.at).t;
    const Sums before = sums(std::max(turn.from, m_oldest), turn.at);
    const Sums after = sums(turn.at, m_added);
    const double sumV = before.t - before.n * place;
    const double sumVV = before.tt - 2 * place * before.t + before.n * place * place;
    const double sumVX = before.tx - place * before.x;
    const double sumU = after.t - after.n * place;
    const double sumUU = after.tt - 2 * place * after.t + after.n * place * place;
    const double sumUX = after.tx - place * after.x;
    const double n = before.n + after.n;
    if (sumVV <= 0 || sumUU <= 0 || n <= 3) {
        return 0;
    }
    const double sumX = before.x + after.x;
    const double sumXX = before.xx + after.xx;
    // Normal equations whose slopes never share a value: the level first, then each slope.
    const double shared = n - sumV * sumV / sumVV - sumU * sumU / sumUU;
    if (shared <= 0) {
        return 0;
    }
    const double level = (sumX - sumV * sumVX / sumVV - sumU * sumUX / sumUU) / shared;
    const double slopeBefore = (sumVX - level * sumV) / sumVV;
    const double slopeAfter = (sumUX - level * sumU) / sumUU;
    const double residual =
        std::max(0.0, sumXX - level * sumX - slopeBefore * sumVX - slopeAfter * sumUX);
    const double variance =
        (residual + priorValues * priorDeviation * priorDeviation) / (n - 3 + priorValues);
    const double leverage = 1 / sumUU + (sumU / sumUU) * (sumU / sumUU) / shared;
    const double way = turn.direction == Direction::warmer ? 1.0 : -1.0;
    return way * (turn.onward - slopeAfter) / std::sqrt(variance * leverage);
}

bool SignalTrend::stillTheWayWalked(const Turn& turn) const
{
    Turn flat = turn;
    flat.onward = 0;
    return against(flat) <= 0;
}

void SignalTrend::weighDoubt()
{
    // The doubt follows the likeliest place of the turn as values come: where the user turned is
    // told better the more values there are after it.
    const Direction way = m_doubt->direction;
    std::pair<Turn, double> likeliest{*m_doubt, against(*m_doubt)};
    if (const auto turn = likeliestTurn(way); turn && turn->second > likeliest.second) {
        likeliest = *turn;
    }
    const double doubted = at(m_added - 1).t - at(m_doubtSince).t;
    if (likeliest.second >= turnConfidence && doubted >= turnConfirmedAfterSeconds) {
        m_windowStart = likeliest.first.at;
        m_turnStart = m_windowStart;
        m_doubt.reset();
    } else if ((likeliest.second <= clearConfidence && doubted >= shortestDoubtSeconds) ||
               (doubted >= turnConfirmedAfterSeconds && stillTheWayWalked(likeliest.first))) {
        m_direction = way;
        m_doubt.reset();
    } else {
        m_doubt = likeliest.first;
    }
}

void SignalTrend::judge()
{
    if (!judgeable(m_windowStart)) {
        m_slope.reset();
        m_direction = Direction::holdStill;
        m_why = HoldReason::tooLittleSignal;
        m_doubt.reset();
        return;
    }
    const Fit line = fit(sums(m_windowStart, m_added));
    m_slope = line.slope;
    if (m_doubt) {
        m_why = HoldReason::unsure;
        return;
    }
    // Standard deviations of the slope's posterior from flat, under a prior of walking slopes.
    const double sure = line.slope * walkingSlope /
                        (line.standardError * std::hypot(walkingSlope, line.standardError));
    const double way = m_direction == Direction::warmer   ? 1.0
                       : m_direction == Direction::colder ? -1.0
                                                          : 0.0;
    if (way != 0 && way * line.slope >= leaveSlope && way * sure >= stayConfidence) {
        return;
    }
    m_direction = Direction::holdStill;
    // A walk at a walking slope could not yet be told from standing still: the user must walk on.
    m_why = enterConfidence * line.standardError > walkingSlope ? HoldReason::tooLittleSignal
                                                                : HoldReason::none;
    const double enter = steady(line) ? steadyEnterConfidence : enterConfidence;
    if (std::abs(line.slope) >= enterSlope && std::abs(sure) >= enter) {
        m_direction = line.slope > 0 ? Direction::warmer : Direction::colder;
    }
}
