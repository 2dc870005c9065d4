// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnheardDevicePolicy.h"

#include <algorithm>

bool UnheardDevicePolicy::heard(const QUuid& id, Time now)
{
    const auto found = m_entries.constFind(id);
    if (found != m_entries.cend()) {
        const Order::iterator entry = *found;
        entry->heard = now;
        m_order.splice(m_order.end(), m_order, entry);
        return false;
    }
    m_entries.insert(id, m_order.insert(m_order.end(), Entry{id, now}));
    return true;
}

QList<QUuid> UnheardDevicePolicy::takeSilent(Time now, const QSet<QUuid>& saved)
{
    QList<QUuid> taken;
    // Saved devices moved to the end come round again only after another `silence`.
    for (qsizetype looked = 0, known = m_entries.size();
         looked < known && !m_order.empty() && now - m_order.front().heard >= silence; ++looked) {
        if (saved.contains(m_order.front().id)) {
            keep(m_order.begin(), now);
        } else {
            take(m_order.begin(), taken);
        }
    }
    // A crowd that has gone gives its table back.
    if (m_entries.capacity() > 4 * std::max<qsizetype>(m_entries.size(), 64)) {
        m_entries.squeeze();
    }
    return taken;
}

QList<QUuid> UnheardDevicePolicy::takeBeyondLimit(Time now, const QSet<QUuid>& saved)
{
    qsizetype savedKnown = 0;
    for (const QUuid& id : saved) {
        savedKnown += m_entries.contains(id) ? 1 : 0;
    }
    QList<QUuid> taken;
    // Passing over a saved device moves it to the end, so the loop reaches every unsaved one.
    while (m_entries.size() - savedKnown > unsavedLimit) {
        if (saved.contains(m_order.front().id)) {
            keep(m_order.begin(), now);
        } else {
            take(m_order.begin(), taken);
        }
    }
    return taken;
}

std::optional<UnheardDevicePolicy::Time> UnheardDevicePolicy::nextSweep(Time now) const
{
    if (m_order.empty()) {
        return std::nullopt;
    }
    return std::max<Time>(m_order.front().heard + silence, now + sweepInterval);
}

void UnheardDevicePolicy::keep(Order::iterator entry, Time now)
{
    entry->heard = now;
    m_order.splice(m_order.end(), m_order, entry);
}

void UnheardDevicePolicy::take(Order::iterator entry, QList<QUuid>& taken)
{
    taken.append(entry->id);
    m_entries.remove(entry->id);
    m_order.erase(entry);
}
