// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsViewController.h"

#include "BaseUi/Navigation.h"
#include "BaseUi/NavigationController.h"
#include "BaseUi/NavigationStack.h"
#include "DistanceViewController.h"
#include "FAQViewController.h"
#include "Flows/AppServices.h"
#include "Flows/LeftBehindAlerts/LeftBehindAlertsViewController.h"
#include "Managers/AlertManager.h"
#include "Managers/AppSettings.h"
#include "Managers/MailManager.h"
#include "Models/Localizable.h"
#include "Platform/Scheduler.h"
#include "Platform/ShareSheet.h"
#include "SettingsFontSizes.h"
#include "WebViewController.h"

#include <QPointer>

// Fills the settings list and acts on its taps. Each appearance rebuilds the rows from the stored
// settings through `reloadData`; a tapped row goes from `selectRow` through the model to
// `didSelect`, which opens a screen, presents a web page or calls a service. The rating value and
// the font sizes are read once, here, and stay as they are while the screen lives.
SettingsViewController::SettingsViewController(AppServices& services, QObject* parent)
    : ViewController(parent)
    , m_services(services)
    , m_rateUsValue(services.settings.rateUs())
    , m_titleFontSize(SettingsFontSizes::rowTitle(Localizable::languageCode()))
    , m_subtitleFontSize(SettingsFontSizes::rowSubtitle(Localizable::languageCode()))
{
    // Set at once, not when the view loads: the tab's title shows before the tab is opened.
    setTitle(Localizable::text("tabBar.settings"));
}

QUrl SettingsViewController::viewUrl() const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Wendlebrook/Flows/Settings/qml/SettingsView.qml"));
}

void SettingsViewController::viewWillAppear(bool /*animated*/)
{
    // Empty until the first appearance, so it has to be filled before `reloadData` hands it to the
    // model.
    m_sections = QList<SettingsSections>(allSettingsSections.cbegin(), allSettingsSections.cend());
    reloadData();
}

void SettingsViewController::viewDidAppear(bool /*animated*/)
{
    // Again once shown, so that the distance row names the unit just chosen.
    reloadData();
}

void SettingsViewController::viewDidDisappear(bool /*animated*/)
{
    // Waiting until the screen has gone keeps the jump to the first row out of sight.
    emit scrollToTop();
}

void SettingsViewController::reloadData()
{
    m_sectionsModel.setSections(m_sections, m_services.settings);
}

QString SettingsViewController::shareText() const
{
    return Localizable::text("settings.shareText") + QLatin1Char('\n') +
           m_services.storePageAddress.toString();
}

void SettingsViewController::selectRow(int row)
{
    // A row outside the list yields no setting, and the tap then does nothing.
    if (const std::optional<Settings> setting = m_sectionsModel.setting(row)) {
        didSelect(*setting);
    }
}

void SettingsViewController::didSelect(Settings setting)
{
    switch (setting) {
    case Settings::faq:
        push(new FAQViewController);
        break;
    case Settings::rate:
        // The work is queued and may run after the screen is destroyed; the QPointer is null by
        // then and the task does nothing.
        m_services.scheduler.post([self = QPointer(this)] {
            if (self) {
                self->rateUs();
            }
        });
        break;
    case Settings::support:
        m_services.mail.sendSupportMail(m_services.navigation);
        break;
    case Settings::privacy:
        presentWebPage(m_services.privacyPolicyAddress);
        break;
    case Settings::terms:
        presentWebPage(m_services.termsOfUseAddress);
        break;
    case Settings::share:
        m_services.shareSheet.share(shareText(), m_services.storePageAddress);
        break;
    case Settings::distance:
        push(new DistanceViewController(m_services.settings));
        break;
    case Settings::leftBehind:
        push(new LeftBehindAlertsViewController(m_services));
        break;
    }
}

void SettingsViewController::rateUs()
{
    // Only the exact text "1" asks the question first; any other value, an empty one included,
    // goes straight to the review page.
    if (m_rateUsValue == QStringLiteral("1")) {
        m_services.alerts.showRatingQuestion(m_services.navigation,
                                             AlertManager::RatingVariant::settings);
    } else {
        m_services.alerts.openReviewPage();
    }
}

void SettingsViewController::push(ViewController* screen)
{
    NavigationStack* stack = navigationController();
    // The screens arrive without a parent, so one that no stack can take has to be deleted here or
    // it would leak.
    if (!stack) {
        delete screen;
        return;
    }
    stack->push(screen, true);
}

void SettingsViewController::presentWebPage(const QUrl& address)
{
    auto* page =
        new WebViewController(m_services.scheduler, m_services.navigation, m_services.urlOpener);
    // Set before presenting, because the page reads its address once, in `viewDidLoad`, and
    // without one goes straight to the failure message.
    page->urlString = address.toString();
    m_services.navigation.present(new NavigationController(page), true);
}
