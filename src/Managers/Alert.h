// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include <QString>

/// One button of an alert.
struct AlertAction
{
    enum class Style { normal, cancel, destructive };

    QString title;
    Style style = Style::normal;
    /// Named colour of the title; none keeps the platform's button colour.
    std::optional<QString> titleColorName;
    /// Runs after the alert has closed; none only closes it.
    std::function<void()> handler;
};

/// A message with buttons, shown over a screen until one of its buttons is chosen.
struct Alert
{
    QString title;
    /// Empty shows the title alone.
    QString message;
    std::vector<AlertAction> actions;
    /// The button drawn in bold, which Enter chooses.
    std::optional<std::size_t> preferredAction;
};

/// What an alert is shown over: the screen the caller stands on.
class AlertPresenter
{
public:
    virtual ~AlertPresenter() = default;

    virtual void presentAlert(Alert alert) = 0;
};
