// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AlertManager.h"

#include "Alert.h"
#include "MailManager.h"
#include "Models/Localizable.h"
#include "Platform/Scheduler.h"
#include "Platform/UrlOpener.h"

namespace {

// The accent colour's name begins with a blank.
const QString accentColor = QStringLiteral(" mainBlue");

// QUrl counts a relative address such as "review/page" as valid, so the scheme is checked as well;
// a default-built QUrl already fails the first test.
bool isUsable(const QUrl& address)
{
    return address.isValid() && !address.scheme().isEmpty();
}

} // namespace

// Holds the opener, the scheduler and the mail manager by reference, so all three must outlive
// this object; the review page is its own copy.
AlertManager::AlertManager(UrlOpener& opener, Scheduler& scheduler, MailManager& mail,
                           QUrl reviewPage)
    : m_opener(opener)
    , m_scheduler(scheduler)
    , m_mail(mail)
    , m_reviewPage(std::move(reviewPage))
{}

void AlertManager::showPermissionAlert(AlertPresenter& presenter, const char* titleKey,
                                       const char* messageKey)
{
    // The preferred action counts from zero, so 1 makes Enter choose the settings button and not
    // Cancel, whose empty handler only closes the alert. The settings handler captures this
    // object, which must still exist when the button is chosen.
    presenter.presentAlert(Alert{
        Localizable::text(titleKey),
        Localizable::text(messageKey),
        {
            AlertAction{
                Localizable::text("alert.cancel"), AlertAction::Style::normal, accentColor, {}},
            AlertAction{Localizable::text("tabBar.settings"), AlertAction::Style::normal,
                        accentColor, [this] { openSettingsPage(); }},
        },
        1});
}

void AlertManager::showLocationPermissionAlert(AlertPresenter& presenter)
{
    showPermissionAlert(presenter, "alert.locationTitle", "alert.locationPermission");
}

void AlertManager::showNotificationPermissionAlert(AlertPresenter& presenter)
{
    showPermissionAlert(presenter, "alert.notificationTitle", "alert.notificationPermission");
}

void AlertManager::showBluetoothAlert(AlertPresenter& presenter, RadioState state)
{
    // There is no default label, so a compiler that checks enum switches can point out a state
    // added later; without a case of its own, such a state would show no alert.
    switch (state) {
    case RadioState::noService:
        showPermissionAlert(presenter, "alert.bluetoothMissing", "alert.noBluetoothService");
        return;
    case RadioState::noAdapter:
        showPermissionAlert(presenter, "alert.bluetoothMissing", "alert.noBluetoothAdapter");
        return;
    // With neither the service nor the adapter reported missing, these states share the general
    // alert; the default argument, off, ends here too.
    case RadioState::unknown:
    case RadioState::on:
    case RadioState::off:
    case RadioState::notPermitted:
        showPermissionAlert(presenter, "alert.bluetooth", "alert.toUseBluetooth");
        return;
    }
}

void AlertManager::showRatingQuestion(AlertPresenter& presenter, RatingVariant variant)
{
    // "Yes" acts after the alert has started to close.
    auto yes =
        variant == RatingVariant::settings
            ? std::function<void()>([this] { m_scheduler.post([this] { openReviewPage(); }); })
            : std::function<void()>(
                  [this] { m_scheduler.post([this] { requestReviewPrompt(); }); });
    // "No" captures the presenter by reference and uses it when chosen, so the presenter must live
    // at least that long. "Yes" needs only this object, but needs it until the posted task has
    // run. No button is preferred.
    presenter.presentAlert(Alert{
        Localizable::text("alert.rateUs"),
        QString(),
        {
            AlertAction{
                Localizable::text("alert.yes"), AlertAction::Style::normal, {}, std::move(yes)},
            AlertAction{Localizable::text("alert.no"),
                        AlertAction::Style::normal,
                        {},
                        [this, &presenter] { m_mail.sendSupportMail(presenter); }},
        },
        std::nullopt});
}

void AlertManager::showFoundAlert(AlertPresenter& presenter)
{
    presenter.presentAlert(
        Alert{QStringLiteral("\U0001F642\U0001F44D"),
              QString(),
              {AlertAction{Localizable::text("alert.ok"), AlertAction::Style::cancel, {}, {}}},
              std::nullopt});
}

void AlertManager::showStoreUnavailableAlert(AlertPresenter& presenter, const QString& path,
                                             const QString& reason)
{
    // The two-argument arg() fills both places in one pass, so a path that itself contains "%2" is
    // shown as it is and does not swallow the reason.
    presenter.presentAlert(
        Alert{Localizable::text("alert.storeTitle"),
              Localizable::text("alert.storeUnavailable").arg(path, reason),
              {AlertAction{Localizable::text("alert.ok"), AlertAction::Style::cancel, {}, {}}},
              std::nullopt});
}

void AlertManager::openSettingsPage()
{
    m_opener.openSettingsPage();
}

void AlertManager::openReviewPage()
{
    if (isUsable(m_reviewPage)) {
        m_opener.openUrl(m_reviewPage);
    }
}

// The prompt depends on the address too: without a usable review page, "Yes" closes the alert and
// nothing follows.
void AlertManager::requestReviewPrompt()
{
    if (isUsable(m_reviewPage)) {
        m_opener.requestReview(m_reviewPage);
    }
}
