// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Clock.h"
#include "Platform/Scheduler.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <utility>

#include <QDateTime>

/// A clock and scheduler whose time moves only when told to, for tests and scenario replay.
class VirtualTime final : public Scheduler, public Clock
{
public:
    explicit VirtualTime(const QDateTime& start = QDateTime(QDate(2026, 1, 15), QTime(12, 0)));

    /// In UTC, as the system clock gives it.
    QDateTime now() const override;
    using Scheduler::post;
    using Scheduler::postAfter;
    void post(Task task) override;
    void postAfter(std::chrono::milliseconds delay, Task task) override;
    std::chrono::milliseconds uptime() const override;

    /// Moves time forward by `duration`, running every task that falls due on the way at its
    /// own moment, tasks posted by those tasks included.
    void advance(std::chrono::milliseconds duration);
    /// Runs the tasks that are due now, without moving time.
    void runDue() { advance(std::chrono::milliseconds(0)); }

    std::size_t pendingCount() const { return m_tasks.size(); }

private:
    // Keyed by due time, then by posting order.
    std::map<std::pair<qint64, std::uint64_t>, Task> m_tasks;
    qint64 m_start; // milliseconds since the epoch
    qint64 m_now;
    std::uint64_t m_sequence = 0;
};
