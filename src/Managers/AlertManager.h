// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/CentralManager.h"

#include <QUrl>

class AlertPresenter;
class MailManager;
class Scheduler;
class UrlOpener;

/// Builds and shows the application's alerts: the three permission alerts, the rating question,
/// the found alert and the saved devices that cannot be opened; and opens the settings page, the
/// review page and the review prompt behind their buttons.
class AlertManager
{
public:
    /// Where the rating question's "Yes" leads.
    enum class RatingVariant {
        /// The store's review page.
        settings,
        /// The platform's review prompt.
        find,
    };

    AlertManager(UrlOpener& opener, Scheduler& scheduler, MailManager& mail, QUrl reviewPage);

    void showLocationPermissionAlert(AlertPresenter& presenter);
    void showNotificationPermissionAlert(AlertPresenter& presenter);
    /// With the adapter or the service missing, the alert names it instead of asking to switch
    /// Bluetooth on.
    void showBluetoothAlert(AlertPresenter& presenter, RadioState state = RadioState::off);
    /// "No" starts the support mail over the same presenter.
    void showRatingQuestion(AlertPresenter& presenter, RatingVariant variant);
    void showFoundAlert(AlertPresenter& presenter);
    /// The saved devices at `path` cannot be opened, for `reason`; the application goes on
    /// without them.
    void showStoreUnavailableAlert(AlertPresenter& presenter, const QString& path,
                                   const QString& reason);

    void openSettingsPage();
    /// Does nothing when the review page's address is not a usable address.
    void openReviewPage();
    void requestReviewPrompt();

private:
    void showPermissionAlert(AlertPresenter& presenter, const char* titleKey,
                             const char* messageKey);

    UrlOpener& m_opener;
    Scheduler& m_scheduler;
    MailManager& m_mail;
    QUrl m_reviewPage;
};
