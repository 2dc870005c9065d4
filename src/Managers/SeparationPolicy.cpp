// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeparationPolicy.h"

#include <algorithm>

SeparationPolicy::SeparationPolicy(Rules rules)
    : m_rules(rules)
{}

bool SeparationPolicy::fix(const QUuid& id, double distance, std::optional<double> accuracy,
                           Time now)
{
    if (distance <= m_rules.radius) {
        m_separations.remove(id);
        return true;
    }
    Separation& separation = m_separations[id];
    separation.distance = distance;
    // Beyond the radius by less than the fix's own uncertainty says neither here nor away.
    if (distance - accuracy.value_or(0) <= m_rules.radius) {
        return false;
    }
    if (!separation.crossed) {
        separation.crossed = now;
    } else if (now - *separation.crossed >= m_rules.fixSpacing) {
        separation.confirmed = true;
    }
    return false;
}

void SeparationPolicy::setLooking(bool looking, Time now)
{
    if (looking == m_lookStart.has_value()) {
        return;
    }
    if (looking) {
        m_lookStart = now;
        m_lookVouched = m_healthy;
        return;
    }
    // The look that ends is kept for every crossing it covered long enough.
    for (Separation& separation : m_separations) {
        if (separation.crossed && !separation.looked && lookCounts(*separation.crossed, now)) {
            separation.looked = true;
        }
    }
    m_lookStart.reset();
    m_lookVouched = false;
}

void SeparationPolicy::setRadioHealthy(bool healthy)
{
    m_healthy = healthy;
    if (healthy && m_lookStart) {
        m_lookVouched = true;
    }
}

void SeparationPolicy::heard(const QUuid& id)
{
    if (m_lookStart) {
        m_lookVouched = true;
    }
    m_separations.remove(id);
}

SeparationPolicy::Verdict SeparationPolicy::verdict(const QUuid& id, Time now) const
{
    const auto found = m_separations.constFind(id);
    if (found == m_separations.cend()) {
        return {};
    }
    Verdict verdict;
    verdict.distance = found->distance;
    if (!found->confirmed) {
        return verdict;
    }
    verdict.since = *found->crossed;
    verdict.standing =
        found->looked || lookCounts(*found->crossed, now) ? Standing::leftBehind : Standing::away;
    return verdict;
}

std::optional<SeparationPolicy::Time> SeparationPolicy::nextLookCompletion(Time now) const
{
    if (!m_lookStart) {
        return std::nullopt;
    }
    std::optional<Time> next;
    for (const Separation& separation : m_separations) {
        if (!separation.crossed || separation.looked) {
            continue;
        }
        const Time completes = std::max(*m_lookStart, *separation.crossed) + m_rules.lookLength;
        if (completes > now && (!next || completes < *next)) {
            next = completes;
        }
    }
    return next;
}

bool SeparationPolicy::lookCounts(Time crossed, Time now) const
{
    // Only what the radio did after the crossing looked for a device that was away: the part of
    // a burst before it was spent where the device may still have been in reach.
    return m_lookStart && m_lookVouched &&
           now - std::max(*m_lookStart, crossed) >= m_rules.lookLength;
}
