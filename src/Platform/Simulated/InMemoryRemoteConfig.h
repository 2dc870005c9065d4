// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/RemoteConfig.h"
#include "Platform/Scheduler.h"

#include <QHash>

/// Remote values held in memory: a fetch takes `served`, or fails with `failure` when set.
class InMemoryRemoteConfig final : public RemoteConfig
{
public:
    explicit InMemoryRemoteConfig(Scheduler& scheduler)
        : m_scheduler(scheduler)
    {}

    // The outcome is decided when the posted task runs, so changes to `served` or `failure` made
    // after this call still count.
    void fetch(FetchCompletion completion) override
    {
        ++fetches;
        m_scheduler.post([this, completion = std::move(completion)] {
            if (failure) {
                completion(FetchStatus::failure, *failure);
                return;
            }
            // Kept apart from `m_active`, so reads don't change until `activate`. A failed fetch
            // leaves the earlier values here.
            m_fetched = served;
            completion(FetchStatus::success, std::nullopt);
        });
    }
    void activate(std::function<void()> completion) override
    {
        // Copied at once; only the completion waits for the scheduler. Activating while a fetch is
        // still pending takes the values of the fetch before it.
        m_active = m_fetched;
        m_scheduler.post(std::move(completion));
    }
    QString stringValue(const QString& key) const override { return m_active.value(key); }

    QHash<QString, QString> served;
    std::optional<QString> failure;
    int fetches = 0;

private:
    Scheduler& m_scheduler;
    QHash<QString, QString> m_fetched;
    QHash<QString, QString> m_active;
};
