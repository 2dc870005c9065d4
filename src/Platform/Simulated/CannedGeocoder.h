// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Geocoder.h"
#include "Platform/Scheduler.h"

#include <deque>
#include <memory>

/// Answers every position with the place that `answer` gives for it (none: "not found"),
/// after a turn of the scheduler; while `holding`, answers wait until `release` sends them. A
/// withdrawn request is never answered.
class CannedGeocoder final : public Geocoder
{
public:
    explicit CannedGeocoder(Scheduler& scheduler)
        : m_scheduler(scheduler)
    {}

    [[nodiscard]] Subscription reverseGeocodeLocation(const Location& location,
                                                      Completion completion) override
    {
        requests.append(location);
        auto wanted = std::make_shared<bool>(true);
        m_waiting.push_back({location, std::move(completion), wanted});
        if (!holding) {
            release();
        }
        return Subscription([wanted] { *wanted = false; });
    }

    /// Sends the waiting answers, the newest first when `newestFirst`.
    void release(bool newestFirst = false)
    {
        while (!m_waiting.empty()) {
            Waiting next = newestFirst ? std::move(m_waiting.back()) : std::move(m_waiting.front());
            newestFirst ? m_waiting.pop_back() : m_waiting.pop_front();
            m_scheduler.post([next = std::move(next), found = answer(next.location)] {
                if (!*next.wanted) {
                    return;
                }
                if (found) {
                    next.completion({*found}, std::nullopt);
                } else {
                    next.completion({}, QStringLiteral("No place is known there."));
                }
            });
        }
    }

    std::function<std::optional<Placemark>(const Location&)> answer = [](const Location&) {
        return std::optional<Placemark>();
    };
    bool holding = false;
    QList<Location> requests;

private:
    struct Waiting
    {
        Location location;
        Completion completion;
        std::shared_ptr<const bool> wanted;
    };
    Scheduler& m_scheduler;
    std::deque<Waiting> m_waiting;
};
