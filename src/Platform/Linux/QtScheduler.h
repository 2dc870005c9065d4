// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Scheduler.h"

#include <QElapsedTimer>
#include <QObject>

/// Runs tasks on the Qt event loop of the thread that created it (the main thread).
class QtScheduler final : public Scheduler
{
public:
    QtScheduler();

    using Scheduler::post;
    using Scheduler::postAfter;
    void post(Task task) override;
    void postAfter(std::chrono::milliseconds delay, Task task) override;
    std::chrono::milliseconds uptime() const override;

private:
    // Monotonic, like the event loop's timers.
    QElapsedTimer m_uptime;
    // Tasks die with the scheduler instead of running after it is gone.
    QObject m_context;
};
