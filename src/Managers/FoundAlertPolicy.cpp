// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FoundAlertPolicy.h"

#include "AlertManager.h"
#include "AppSettings.h"
#include "Platform/Scheduler.h"

// Decides what a found tap brings up, using the rating value and tap count read from the settings
// at construction. Each tap stores the count, chooses by it and posts the answer to the scheduler.
FoundAlertPolicy::FoundAlertPolicy(Services services)
    : m_services(std::move(services))
    , m_rateUsValue(m_services.settings.rateUs())
    , m_countFoundClick(m_services.settings.foundClickCount())
{}

FoundAlertPolicy::~FoundAlertPolicy() = default;

void FoundAlertPolicy::foundTapped()
{
    // Stores the count from before this tap. Starting from 0, the first tap stores 0, asks for a
    // rating and raises the member to 1; the second stores 1 and shows the found alert, as do
    // later visits.
    m_services.settings.setFoundClickCount(m_countFoundClick);
    const std::weak_ptr<int> alive = m_alive;
    if (m_services.settings.foundClickCount() < 1) {
        // Stored at the next tap: a second tap in this visit ends the rating requests.
        ++m_countFoundClick;
        m_services.scheduler.post([this, alive] {
            if (!alive.expired()) {
                askForRating();
            }
        });
    } else {
        m_services.scheduler.post([this, alive] {
            if (!alive.expired()) {
                m_services.alerts.showFoundAlert(m_services.presenter);
            }
        });
    }
}

void FoundAlertPolicy::askForRating()
{
    if (m_rateUsValue == QStringLiteral("1")) {
        m_services.alerts.showRatingQuestion(m_services.presenter,
                                             AlertManager::RatingVariant::find);
    } else if (m_services.isInForeground()) {
        m_services.scheduler.post([alerts = &m_services.alerts] { alerts->requestReviewPrompt(); });
    }
}
