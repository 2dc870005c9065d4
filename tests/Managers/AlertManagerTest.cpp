// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Managers/AlertManager.h"

#include "Managers/MailManager.h"
#include "Managers/RecordingAlertPresenter.h"
#include "Platform/Simulated/FixedSystemInfo.h"
#include "Platform/Simulated/InMemoryMailComposer.h"
#include "Platform/Simulated/RecordingUrlOpener.h"
#include "Platform/Simulated/VirtualTime.h"
#include "TestSupport.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

const QUrl reviewPage(QStringLiteral("appstream://wendlebrook.desktop"));

class Alerts : public ::testing::Test
{
protected:
    // Records a failure when no alert is up and then hands out an empty one, so a missing alert
    // fails the test without a null pointer being followed. The fallback is static because the
    // method returns a reference.
    const Alert& shown() const
    {
        const Alert* alert = screen.currentAlert();
        EXPECT_NE(alert, nullptr);
        static const Alert none;
        return alert ? *alert : none;
    }
    // The titles in button order, which are also the indices `chooseAlertAction` takes: for the
    // rating question "Yes" is 0 and "No" is 1.
    QStringList buttonTitles() const
    {
        QStringList titles;
        for (const AlertAction& action : shown().actions) {
            titles.append(action.title);
        }
        return titles;
    }

    // The order of these members matters: `mail` is built from `composer` and `system`, and
    // `alerts` from `opener`, `time` and `mail`, so each must be declared after what it is given.
    RecordingUrlOpener opener;
    VirtualTime time;
    InMemoryMailComposer composer;
    FixedSystemInfo system;
    MailManager mail{composer, system, QStringLiteral("help@example.org")};
    AlertManager alerts{opener, time, mail, reviewPage};
    RecordingAlertPresenter screen;
};

// One alert that sends the user to the settings: how to show it, and the exact texts expected, as
// UTF-8.
struct PermissionCase
{
    const char* label;
    std::function<void(AlertManager&, AlertPresenter&)> show;
    const char* title;
    const char* message;
};

class PermissionAlert : public Alerts, public ::testing::WithParamInterface<PermissionCase>
{};

TEST_P(PermissionAlert, OffersCancelAndThePreferredSettingsInTheAccentColour)
{
    const PermissionCase& c = GetParam();
    c.show(alerts, screen);
    EXPECT_EQ(shown().title, QString::fromUtf8(c.title));
    EXPECT_EQ(shown().message, QString::fromUtf8(c.message));
    EXPECT_EQ(buttonTitles(), (QStringList{QStringLiteral("Cancel"), QStringLiteral("Settings")}));
    // An index into the buttons: 1 is "Settings".
    EXPECT_EQ(shown().preferredAction, 1u);
    for (const AlertAction& action : shown().actions) {
        EXPECT_EQ(action.style, AlertAction::Style::normal);
        // Compared exactly, so the leading space is part of the colour's name.
        EXPECT_EQ(action.titleColorName, QStringLiteral(" mainBlue"));
    }

    // Cancel closes the alert and leaves the settings page alone.
    screen.chooseAlertAction(0);
    EXPECT_EQ(screen.currentAlert(), nullptr);
    EXPECT_EQ(opener.settingsPageOpenings, 0);

    // The choice above closed the alert, so it has to be shown again before the other button can
    // be tried.
    c.show(alerts, screen);
    screen.chooseAlertAction(1);
    EXPECT_EQ(opener.settingsPageOpenings, 1);
    // The settings page is counted apart from opened addresses; it must not appear among them as
    // well.
    EXPECT_TRUE(opener.opened.isEmpty());
}

// The first two methods fit the signature of `show` as they are. `showBluetoothAlert` is called
// both with and without a radio state, which a plain member pointer cannot express, so it is
// wrapped in lambdas.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PermissionAlert,
    ::testing::Values(
        PermissionCase{"location", std::mem_fn(&AlertManager::showLocationPermissionAlert),
                       "Location permission",
                       "Please set location usage permission in settings for work"},
        PermissionCase{"notifications", std::mem_fn(&AlertManager::showNotificationPermissionAlert),
                       "Notifications Permission",
                       "In order to send device loss notifications, the app needs to have a "
                       "permission for that. Please go to the Settings and enable it."},
        PermissionCase{
            "bluetooth",
            [](AlertManager& alerts, AlertPresenter& screen) { alerts.showBluetoothAlert(screen); },
            "Bluetooth is Off", "Bluetooth must be enable to track lost devices"},
        PermissionCase{"no Bluetooth service",
                       [](AlertManager& alerts, AlertPresenter& screen) {
                           // A missing service and a missing adapter share a title; only the
                           // message tells the user which one to put right.
                           alerts.showBluetoothAlert(screen, RadioState::noService);
                       },
                       "Bluetooth is Not Available",
                       "The system's Bluetooth service (bluetoothd) is not running. Start it to "
                       "see the devices around you."},
        PermissionCase{"no Bluetooth adapter",
                       [](AlertManager& alerts, AlertPresenter& screen) {
                           alerts.showBluetoothAlert(screen, RadioState::noAdapter);
                       },
                       "Bluetooth is Not Available",
                       "No Bluetooth adapter was found. Plug one in or switch it on to see the "
                       "devices around you."}),
    LabelName());

TEST_F(Alerts, RatingQuestionHasATitleAndAnEmptyMessage)
{
    alerts.showRatingQuestion(screen, AlertManager::RatingVariant::settings);
    EXPECT_EQ(shown().title, QStringLiteral("Do You Like Wendlebrook?"));
    EXPECT_TRUE(shown().message.isEmpty());
    EXPECT_EQ(buttonTitles(), (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
    EXPECT_EQ(shown().preferredAction, std::nullopt);
    EXPECT_EQ(shown().actions[0].titleColorName, std::nullopt);
}

// Pointers to members let a row name the list of `opener` that must receive the review page and
// the one that must stay empty.
struct YesCase
{
    const char* label;
    AlertManager::RatingVariant variant;
    /// Where the review page goes: opened, or handed to the review prompt.
    QList<QUrl> RecordingUrlOpener::*reached;
    QList<QUrl> RecordingUrlOpener::*untouched;
};

class RatingYes : public Alerts, public ::testing::WithParamInterface<YesCase>
{};

TEST_P(RatingYes, LeadsToTheReviewAfterTheAlertHasClosed)
{
    alerts.showRatingQuestion(screen, GetParam().variant);
    screen.chooseAlertAction(0);
    // Nothing may be opened while the alert is still closing; the page arrives only with
    // `runDue()`. The inner parentheses are needed because a member call binds tighter than `.*`.
    EXPECT_TRUE((opener.*GetParam().reached).isEmpty());
    time.runDue();
    EXPECT_EQ(opener.*GetParam().reached, QList<QUrl>{reviewPage});
    EXPECT_TRUE((opener.*GetParam().untouched).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Variants, RatingYes,
    ::testing::Values(YesCase{"settings opens the review page",
                              AlertManager::RatingVariant::settings, &RecordingUrlOpener::opened,
                              &RecordingUrlOpener::reviewRequests},
                      YesCase{"find screen asks for the review prompt",
                              AlertManager::RatingVariant::find,
                              &RecordingUrlOpener::reviewRequests, &RecordingUrlOpener::opened}),
    LabelName());

TEST_F(Alerts, NoStartsTheSupportMailFromTheSameScreen)
{
    alerts.showRatingQuestion(screen, AlertManager::RatingVariant::find);
    screen.chooseAlertAction(1);
    // Stops the test here if there is no draft, since `front()` of an empty container is
    // undefined.
    ASSERT_EQ(composer.drafts.size(), 1u);
    EXPECT_FALSE(composer.drafts.front().attachment.has_value());
    EXPECT_EQ(screen.currentAlert(), nullptr);
}

TEST_F(Alerts, NoWithoutAMailProgramShowsMailError)
{
    // Must be set before "No" is chosen, as that is when the mail is attempted. The error then
    // takes the place of the rating question on the same screen.
    composer.canSendMail = false;
    alerts.showRatingQuestion(screen, AlertManager::RatingVariant::settings);
    screen.chooseAlertAction(1);
    EXPECT_EQ(shown().title, QStringLiteral("Mail Error"));
    EXPECT_EQ(shown().message,
              QStringLiteral("Your device has not been configured to send e-mails"));
    EXPECT_EQ(buttonTitles(), QStringList{QStringLiteral("OK")});
}

TEST_F(Alerts, FoundAlertIsTwoEmojiWithOneCancelButton)
{
    alerts.showFoundAlert(screen);
    // Eight bytes of UTF-8, two sequences of four, become four UTF-16 units.
    EXPECT_EQ(shown().title, QString::fromUtf8("\xF0\x9F\x99\x82\xF0\x9F\x91\x8D"));
    EXPECT_EQ(shown().title.size(), 4); // two characters, each a surrogate pair
    EXPECT_TRUE(shown().message.isEmpty());
    ASSERT_EQ(shown().actions.size(), 1u);
    EXPECT_EQ(shown().actions[0].title, QStringLiteral("OK"));
    EXPECT_EQ(shown().actions[0].style, AlertAction::Style::cancel);
}

// Builds its own objects because the review page is fixed when the manager is made, and the
// fixture's is a usable one.
TEST(AlertManager, AReviewAddressThatCannotBeUsedDoesNothing)
{
    RecordingUrlOpener opener;
    VirtualTime time;
    InMemoryMailComposer composer;
    FixedSystemInfo system;
    MailManager mail(composer, system, QStringLiteral("help@example.org"));
    AlertManager alerts(opener, time, mail, QUrl(QStringLiteral("no scheme here")));
    // Both ways to the review are called directly, without a rating question, and each must leave
    // its own list empty.
    alerts.openReviewPage();
    alerts.requestReviewPrompt();
    EXPECT_TRUE(opener.opened.isEmpty());
    EXPECT_TRUE(opener.reviewRequests.isEmpty());
}

} // namespace
