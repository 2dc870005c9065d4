// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FoundAlertPolicy.h"

#include "AlertManager.h"
#include "Platform/Scheduler.h"
#include "Platform/SettingsStore.h"
#include "SettingsKeys.h"

namespace {

QString key(const char* name)
{
    return QString::fromLatin1(name);
}

} // namespace

FoundAlertPolicy::FoundAlertPolicy(Services services)
    : m_services(std::move(services))
    , m_rateUsValue(m_services.settings.string(key(SettingsKeys::rateUs)))
    , m_countFoundClick(m_services.settings.integer(key(SettingsKeys::foundClickCount)))
{}

FoundAlertPolicy::~FoundAlertPolicy() = default;

void FoundAlertPolicy::foundTapped()
{
    const QString foundClick = key(SettingsKeys::foundClickCount);
    m_services.settings.setInteger(foundClick, m_countFoundClick);
    const std::weak_ptr<int> alive = m_alive;
    if (m_services.settings.integer(foundClick) < 1) {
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
