// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Managers/Alert.h"

#include <cstddef>
#include <deque>
#include <functional>

/// Shows alerts one at a time, as the window does: the next waits for a button of the one on
/// screen, and a button's action runs after its alert has closed.
class RecordingAlertPresenter final : public AlertPresenter
{
public:
    void presentAlert(Alert alert) override { m_alerts.push_back(std::move(alert)); }

    const Alert* currentAlert() const { return m_alerts.empty() ? nullptr : &m_alerts.front(); }

    void chooseAlertAction(std::size_t index)
    {
        if (m_alerts.empty() || index >= m_alerts.front().actions.size()) {
            return;
        }
        const std::function<void()> handler = m_alerts.front().actions[index].handler;
        m_alerts.pop_front();
        if (handler) {
            handler();
        }
    }

private:
    std::deque<Alert> m_alerts;
};
