// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "EightSecondTrend.h"

#include <algorithm>
#include <cmath>

// Keeps the latest values in a ring buffer with running sums over them, so a straight line can be
// fitted without going through the buffer for each new value. Adding a value drops those that are
// too old, now and then recomputes the sums, and then judges the slope, with the previous
// direction deciding how much slope is enough.
void EightSecondTrend::add(double seconds, double dbm)
{
    if (m_count == 0) {
        m_originT = seconds;
        m_originX = dbm;
    }
    if (m_count == capacity) {
        removeOldest();
    }
    const Point point{seconds - m_originT, dbm - m_originX};
    m_points[static_cast<std::size_t>((m_first + m_count) % capacity)] = point;
    ++m_count;
    m_sumT += point.t;
    m_sumX += point.x;
    m_sumTT += point.t * point.t;
    m_sumTX += point.t * point.x;
    m_sumXX += point.x * point.x;
    // At one value a second, 20 values span 19 seconds and all stay, since the count must exceed
    // 20 before age matters.
    while (m_count > minimumValues &&
           point.t - m_points[static_cast<std::size_t>(m_first)].t > windowSeconds) {
        removeOldest();
    }
    // Must follow the loop above: recomputing moves the origin, and point.t is still relative to
    // the old one.
    if (m_removals >= capacity) {
        recomputeSums();
    }
    judge();
}

void EightSecondTrend::reset()
{
    // The origin may stay stale, because the next add() sets it when the count is 0.
    m_first = 0;
    m_count = 0;
    m_removals = 0;
    m_sumT = m_sumX = m_sumTT = m_sumTX = m_sumXX = 0;
    m_slope.reset();
    m_direction = Direction::holdStill;
}

void EightSecondTrend::removeOldest()
{
    const Point& point = m_points[static_cast<std::size_t>(m_first)];
    m_sumT -= point.t;
    m_sumX -= point.x;
    m_sumTT -= point.t * point.t;
    m_sumTX -= point.t * point.x;
    m_sumXX -= point.x * point.x;
    m_first = (m_first + 1) % capacity;
    --m_count;
    ++m_removals;
}

void EightSecondTrend::recomputeSums()
{
    // Moves the origin to the oldest value too, so that the sums stay small over hours.
    const Point oldest = m_points[static_cast<std::size_t>(m_first)];
    m_originT += oldest.t;
    m_originX += oldest.x;
    m_sumT = m_sumX = m_sumTT = m_sumTX = m_sumXX = 0;
    for (int i = 0; i < m_count; ++i) {
        Point& point = m_points[static_cast<std::size_t>((m_first + i) % capacity)];
        // The oldest value is a copy because the first pass zeroes its slot.
        point.t -= oldest.t;
        point.x -= oldest.x;
        m_sumT += point.t;
        m_sumX += point.x;
        m_sumTT += point.t * point.t;
        m_sumTX += point.t * point.x;
        m_sumXX += point.x * point.x;
    }
    m_removals = 0;
}

void EightSecondTrend::judge()
{
    const Point& oldest = m_points[static_cast<std::size_t>(m_first)];
    const Point& newest = m_points[static_cast<std::size_t>((m_first + m_count - 1) % capacity)];
    const double n = m_count;
    const double spreadT = m_sumTT - m_sumT * m_sumT / n;
    if (m_count < judgedAfterValues || newest.t - oldest.t < judgedAfterSeconds || spreadT <= 0) {
        m_slope.reset();
        m_direction = Direction::holdStill;
        return;
    }
    const double covariance = m_sumTX - m_sumT * m_sumX / n;
    const double slope = covariance / spreadT;
    // Rounding can push the residual just below zero, which would make the square root NaN.
    const double residual = std::max(0.0, m_sumXX - m_sumX * m_sumX / n - slope * covariance);
    const double standardError = std::sqrt(residual / (n - 2) / spreadT);
    m_slope = slope;

    const bool risesClearly = slope >= enterSlope && slope >= confidence * standardError;
    const bool fallsClearly = slope <= -enterSlope && -slope >= confidence * standardError;
    // A named direction holds on slope alone: after warmer, 0.2 stays warmer whatever the error,
    // while 0.05 ends it. From hold still, 0.4 needs a standard error of at most about 0.13.
    switch (m_direction) {
    case Direction::warmer:
        if (slope >= leaveSlope) {
            return;
        }
        break;
    case Direction::colder:
        if (slope <= -leaveSlope) {
            return;
        }
        break;
    case Direction::holdStill:
        break;
    }
    m_direction = risesClearly   ? Direction::warmer
                  : fallsClearly ? Direction::colder
                                 : Direction::holdStill;
}
