// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QString>
#include <QtGlobal>

class AlertManager;
class AlertPresenter;
class AppSettings;
class Scheduler;

/// What "I found it!" on the find screen brings up. The first tap of a visit asks for a rating:
/// the rating question when the remote value "rateUs" is "1", otherwise the platform's review
/// prompt, and that only while the application is in front. Every other tap gets the found
/// alert. The taps are counted in the settings as they are made, so a visit with a second tap
/// ends the rating requests for good, while visits of one tap each go on asking. One policy
/// lives as long as one visit of the screen.
class FoundAlertPolicy
{
public:
    struct Services
    {
        AppSettings& settings;
        Scheduler& scheduler;
        AlertManager& alerts;
        /// What the alerts are shown over.
        AlertPresenter& presenter;
        /// The application is in front and focused.
        std::function<bool()> isInForeground;
    };

    explicit FoundAlertPolicy(Services services);
    ~FoundAlertPolicy();
    FoundAlertPolicy(const FoundAlertPolicy&) = delete;
    FoundAlertPolicy& operator=(const FoundAlertPolicy&) = delete;

    /// The user tapped "I found it!": the answer comes once the tap's own work is done, and not
    /// at all when the policy has gone by then.
    void foundTapped();

private:
    void askForRating();

    Services m_services;
    /// "rateUs" as the settings held it when the visit began.
    const QString m_rateUsValue;
    /// The found taps as this visit counts them; written to the settings at the next tap.
    qint64 m_countFoundClick = 0;
    /// Told to the work this policy posts, which finds it gone with the policy.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
