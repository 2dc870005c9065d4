// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>

#include <QObject>
#include <QPointer>

/// Runs work later on the main thread. Tasks run in the order they become due; tasks due at the
/// same moment run in the order they were posted.
class Scheduler
{
public:
    using Task = std::function<void()>;

    virtual ~Scheduler() = default;

    /// Runs `task` after the current work on the main thread is done.
    virtual void post(Task task) = 0;
    /// Runs `task` once `delay` has passed.
    virtual void postAfter(std::chrono::milliseconds delay, Task task) = 0;
    /// Time since the scheduler was made, on the steady clock its delays are measured on: work
    /// that must keep to a timeline computes each delay from it, so lateness does not add up.
    virtual std::chrono::milliseconds uptime() const = 0;

    /// Runs `task` after the current work, unless `context` is gone by then.
    void post(QObject* context, Task task) { post(guarded(context, std::move(task))); }
    /// Runs `task` once `delay` has passed, unless `context` is gone by then.
    void postAfter(std::chrono::milliseconds delay, QObject* context, Task task)
    {
        postAfter(delay, guarded(context, std::move(task)));
    }

private:
    static Task guarded(QObject* context, Task task)
    {
        return [context = QPointer<QObject>(context), task = std::move(task)] {
            if (context) {
                task();
            }
        };
    }
};
