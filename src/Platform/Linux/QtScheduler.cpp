// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtScheduler.h"

#include <limits>

#include <QTimer>

QtScheduler::QtScheduler()
{
    m_uptime.start();
}

void QtScheduler::post(Task task)
{
    QMetaObject::invokeMethod(&m_context, std::move(task), Qt::QueuedConnection);
}

void QtScheduler::postAfter(std::chrono::milliseconds delay, Task task)
{
    // Qt 6.4 keeps a timer's interval in an int: a delay over 24.8 days would wrap around and
    // fire at once or never. It is waited out in steps that fit.
    constexpr std::chrono::milliseconds longest{std::numeric_limits<int>::max()};
    if (delay > longest) {
        QTimer::singleShot(longest, &m_context,
                           [this, rest = delay - longest, task = std::move(task)]() mutable {
                               postAfter(rest, std::move(task));
                           });
        return;
    }
    QTimer::singleShot(delay, &m_context, std::move(task));
}

std::chrono::milliseconds QtScheduler::uptime() const
{
    return std::chrono::milliseconds(m_uptime.elapsed());
}
