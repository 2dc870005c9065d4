// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "VirtualTime.h"

// Keeps a clock that stands still between calls to `advance`, and a queue of tasks ordered by due
// time and then by posting order, which `advance` works off while it moves the clock.
VirtualTime::VirtualTime(const QDateTime& start)
    : m_start(start.toMSecsSinceEpoch())
    , m_now(m_start)
{}

QDateTime VirtualTime::now() const
{
    return QDateTime::fromMSecsSinceEpoch(m_now, Qt::UTC);
}

std::chrono::milliseconds VirtualTime::uptime() const
{
    return std::chrono::milliseconds(m_now - m_start);
}

void VirtualTime::post(Task task)
{
    postAfter(std::chrono::milliseconds(0), std::move(task));
}

void VirtualTime::postAfter(std::chrono::milliseconds delay, Task task)
{
    const qint64 due = m_now + std::max<qint64>(delay.count(), 0);
    m_tasks.emplace(std::pair(due, m_sequence++), std::move(task));
}

void VirtualTime::advance(std::chrono::milliseconds duration)
{
    const qint64 end = m_now + std::max<qint64>(duration.count(), 0);
    while (!m_tasks.empty() && m_tasks.begin()->first.first <= end) {
        auto next = m_tasks.begin();
        m_now = next->first.first;
        Task task = std::move(next->second);
        // The entry is gone before its task runs, since the task may post others and so change the
        // map.
        m_tasks.erase(next);
        task();
    }
    m_now = end;
}
