// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Subscription.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

/// Sends each value to the subscribers of the moment; nothing is stored or replayed. A subscriber
/// may subscribe or cancel, its own subscription included, while a value is being sent.
template <typename T>
class Subject
{
public:
    using Handler = std::function<void(const T&)>;

    [[nodiscard]] Subscription subscribe(Handler handler)
    {
        const std::uint64_t id = m_state->nextId++;
        m_state->handlers.emplace(id, std::make_shared<Handler>(std::move(handler)));
        return Subscription([weak = std::weak_ptr<State>(m_state), id] {
            if (const auto state = weak.lock()) {
                state->handlers.erase(id);
            }
        });
    }

    void send(const T& value)
    {
        // Handlers are taken up front: one that subscribes now sees the next value, not this one.
        std::vector<std::pair<std::uint64_t, std::shared_ptr<Handler>>> receivers(
            m_state->handlers.begin(), m_state->handlers.end());
        const auto state = m_state;
        for (const auto& [id, handler] : receivers) {
            if (state->handlers.contains(id)) {
                (*handler)(value);
            }
        }
    }

    bool hasSubscribers() const { return !m_state->handlers.empty(); }

private:
    struct State
    {
        std::map<std::uint64_t, std::shared_ptr<Handler>> handlers;
        std::uint64_t nextId = 0;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};
