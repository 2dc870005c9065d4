// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BaseUi/InAppShareSheet.h"
#include "BaseUi/NavigationController.h"
#include "BaseUi/Style.h"
#include "Flows/Settings/DistanceViewController.h"
#include "Flows/Settings/FAQViewController.h"
#include "Flows/Settings/SettingsViewController.h"
#include "Flows/Settings/WebViewController.h"
#include "Flows/TabBar/AppTabBarController.h"
#include "LoopbackHttpServer.h"
#include "Managers/SettingsKeys.h"
#include "ShellUi.h"

#include <QLocale>

/// The Settings tab in the real window, reached by tapping its tab.
class SettingsScreenUi : public ShellUi
{
protected:
    void TearDown() override
    {
        ShellUi::TearDown();
        QLocale::setDefault(m_locale);
    }

    /// The screens of the tab bar are made in `language`, as after the user chose it.
    void useLanguage(QLocale::Language language, QLocale::Territory territory)
    {
        QLocale::setDefault(QLocale(language, territory));
    }

    void openSettingsTab()
    {
        app.defaults.setBoolean(QString::fromLatin1(SettingsKeys::onboardingDone), true);
        app.time.advance(LoadingViewController::delay);
        tabBar = app.top<AppTabBarController>();
        ASSERT_NE(tabBar, nullptr);
        tap("tabItem3");
        app.time.runDue();
        ASSERT_EQ(tabBar->selectedIndex(), AppTabBarController::settings);
        settings = qobject_cast<SettingsViewController*>(
            tabBar->stack(AppTabBarController::settings)->topController());
        ASSERT_NE(settings, nullptr);
        ASSERT_TRUE(processEventsUntil([this] { return settled(); }));
        ASSERT_TRUE(showsText(QStringLiteral("FEEDBACK")));
    }

    template <typename Screen>
    Screen* top() const
    {
        return qobject_cast<Screen*>(tabBar->stack(AppTabBarController::settings)->topController());
    }

    /// Taps the row of the settings list named `objectName` and waits for what it opens.
    void tapRow(const char* objectName)
    {
        tap(objectName);
        app.time.runDue();
        ASSERT_TRUE(processEventsUntil([this] { return settled(); }));
    }

    /// The font of the drawn text `text`.
    QFont fontOf(const QString& text) const
    {
        QQuickItem* shown = textItem(text);
        EXPECT_NE(shown, nullptr) << text.toStdString();
        return shown ? shown->property("font").value<QFont>() : QFont();
    }

    /// The presented web page, once it has settled in `state`.
    WebViewController* webPageIn(WebViewController::State state)
    {
        WebViewController* page = nullptr;
        const bool reached = processEventsUntil([&] {
            page = item("webView") ? webPage() : nullptr;
            return page && page->state() == state;
        });
        EXPECT_TRUE(reached) << "the web page reaches state " << static_cast<int>(state);
        return reached ? page : nullptr;
    }

    WebViewController* webPage()
    {
        const QList<ViewController*> presented = app.navigation().presentedControllers();
        if (presented.isEmpty()) {
            return nullptr;
        }
        const auto* wrapper = qobject_cast<NavigationController*>(presented.constLast());
        return wrapper ? qobject_cast<WebViewController*>(wrapper->stack()->topController())
                       : nullptr;
    }

    AppTabBarController* tabBar = nullptr;
    SettingsViewController* settings = nullptr;

private:
    const QLocale m_locale;
};
