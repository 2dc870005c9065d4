// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/NotificationCenter.h"
#include "Platform/Scheduler.h"

#include <QList>

/// A notification service that shows nothing: it keeps what it delivered, each request once its
/// delay has passed.
class InMemoryNotificationCenter final : public NotificationCenter
{
public:
    explicit InMemoryNotificationCenter(Scheduler& scheduler, bool grants = true)
        : m_scheduler(scheduler)
        , m_grants(grants)
    {}

    void requestAuthorization(std::function<void(bool granted)> completion) override
    {
        if (m_answersLater) {
            m_questions.append(std::move(completion));
        } else {
            completion(m_grants);
        }
    }

    /// Whether the user gives permission.
    void setGrants(bool grants) { m_grants = grants; }
    /// Questions wait for `answer` instead of being answered at once, as a real service's are.
    void setAnswersLater(bool later) { m_answersLater = later; }
    /// Answers the questions that wait.
    void answer()
    {
        for (const std::function<void(bool)>& completion : std::exchange(m_questions, {})) {
            completion(m_grants);
        }
    }

    void add(const NotificationRequest& request,
             std::function<void(const QString& error)> completion) override
    {
        ++m_pending;
        m_scheduler.postAfter(request.delay, this, [this, request] {
            m_delivered.append(request);
            settle();
        });
        completion({});
    }

    void whenSettled(std::function<void()> done) override
    {
        if (m_pending == 0) {
            done();
        } else {
            m_whenSettled.append(std::move(done));
        }
    }

    const QList<NotificationRequest>& delivered() const { return m_delivered; }

private:
    void settle()
    {
        if (--m_pending > 0) {
            return;
        }
        for (const std::function<void()>& done : std::exchange(m_whenSettled, {})) {
            done();
        }
    }

    Scheduler& m_scheduler;
    bool m_grants;
    bool m_answersLater = false;
    QList<std::function<void(bool)>> m_questions;
    QList<NotificationRequest> m_delivered;
    int m_pending = 0;
    QList<std::function<void()>> m_whenSettled;
};
