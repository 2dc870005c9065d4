// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Scheduler.h"
#include "Subject.h"

#include <chrono>
#include <memory>
#include <optional>

/// Subscribes to `subject` passing at most one value per `interval` to `handler`, keeping the
/// latest: the first value passes at once, a value that arrives in the quiet interval waits for
/// its end and is replaced by any later one. Ending the subscription drops a waiting value.
template <typename T>
[[nodiscard]] Subscription subscribeThrottled(Subject<T>& subject, Scheduler& scheduler,
                                              std::chrono::milliseconds interval,
                                              typename Subject<T>::Handler handler)
{
    struct State
    {
        Scheduler& scheduler;
        std::chrono::milliseconds interval;
        typename Subject<T>::Handler handler;
        std::optional<T> waiting;
        bool quiet = false;
    };
    const auto state = std::make_shared<State>(
        State{scheduler, interval, std::move(handler), std::nullopt, false});

    // Each quiet interval ends with the waiting value, if any, which opens the next one.
    struct Quiet
    {
        static void start(const std::shared_ptr<State>& state)
        {
            state->quiet = true;
            state->scheduler.postAfter(state->interval, [weak = std::weak_ptr<State>(state)] {
                const auto state = weak.lock();
                if (!state) {
                    return;
                }
                state->quiet = false;
                if (state->waiting) {
                    T value = std::move(*state->waiting);
                    state->waiting.reset();
                    start(state);
                    state->handler(value);
                }
            });
        }
    };

    Subscription upstream = subject.subscribe([state](const T& value) {
        if (state->quiet) {
            state->waiting = value;
            return;
        }
        Quiet::start(state);
        state->handler(value);
    });
    // The state lives as long as the upstream subscription holds it; a pending timer only keeps a
    // weak reference.
    return upstream;
}
