// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Managers/FoundAlertPolicy.h"

#include "Managers/Alert.h"
#include "Managers/AlertManager.h"
#include "Managers/AppSettings.h"
#include "Managers/MailManager.h"
#include "Managers/SettingsKeys.h"
#include "Platform/Simulated/FixedSystemInfo.h"
#include "Platform/Simulated/InMemoryMailComposer.h"
#include "Platform/Simulated/InMemorySettingsStore.h"
#include "Platform/Simulated/RecordingUrlOpener.h"
#include "Platform/Simulated/VirtualTime.h"
#include "TestSupport.h"

#include <ostream>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Taps a FoundAlertPolicy and boils down what each tap brings to a single Outcome, checked against
// the stored count of found taps. One policy object is one visit, while the settings store lives
// as long as the test, so what one visit counts is there for the next. A tap sets the foreground
// flag, calls the policy, sets the flag again and runs the due work on the virtual clock. The
// answer is then read from the alerts and review requests that were added.
enum class Outcome {
    nothing,
    /// The platform's review prompt, straight away.
    reviewPrompt,
    /// "Do You Like Wendlebrook?", whose "Yes" leads to the review prompt.
    ratingQuestion,
    foundAlert,
    /// Anything else: a wrong alert, or more than one answer.
    other,
};

std::ostream& operator<<(std::ostream& out, Outcome outcome)
{
    // Indexed by the enumerator's value, so the order must follow the enum: foundAlert is 3 and
    // names[3] is "found alert".
    static const char* const names[] = {"nothing", "review prompt", "rating question",
                                        "found alert", "other"};
    return out << names[static_cast<int>(outcome)];
}

QString key(const char* name)
{
    return QString::fromLatin1(name);
}

// Keeps whole alerts, handlers included, so that tap() can press a button afterwards.
struct AlertsShown : AlertPresenter
{
    void presentAlert(Alert alert) override { alerts.push_back(std::move(alert)); }
    std::vector<Alert> alerts;
};

/// The policy over the real alert manager, with every alert and review request recorded.
class FoundTaps : public ::testing::Test
{
protected:
    std::unique_ptr<FoundAlertPolicy> visit()
    {
        // The lambda reads inForeground when the policy calls it, which lets tap() change the flag
        // between the tap and its answer.
        return std::make_unique<FoundAlertPolicy>(FoundAlertPolicy::Services{
            appSettings, time, alerts, presenter, [this] { return inForeground; }});
    }

    /// Taps once and lets the answer come, in front or not as `inFrontAtAnswer` says.
    Outcome tap(FoundAlertPolicy& policy, bool inFrontAtAnswer = true)
    {
        // Both recorders grow through the whole test, so a tap is judged by what it adds.
        const size_t alertsBefore = presenter.alerts.size();
        const qsizetype reviewsBefore = opener.reviewRequests.size();
        inForeground = true;
        policy.foundTapped();
        // Must come before runDue(): a policy that asks about the foreground as it answers then
        // sees this value, not the one at the tap.
        inForeground = inFrontAtAnswer;
        time.runDue();
        const size_t newAlerts = presenter.alerts.size() - alertsBefore;
        const qsizetype newReviews = opener.reviewRequests.size() - reviewsBefore;
        if (newAlerts == 0) {
            return newReviews == 0   ? Outcome::nothing
                   : newReviews == 1 ? Outcome::reviewPrompt
                                     : Outcome::other;
        }
        // An alert together with a review request is two answers to one tap, so it counts as
        // wrong.
        if (newAlerts > 1 || newReviews > 0) {
            return Outcome::other;
        }
        const Alert& shown = presenter.alerts.back();
        if (shown.title == QStringLiteral("\U0001F642\U0001F44D")) {
            return Outcome::foundAlert;
        }
        // The check for no actions also guards the front() below, which is undefined on an empty
        // vector.
        if (shown.title != QStringLiteral("Do You Like Wendlebrook?") || shown.actions.empty()) {
            return Outcome::other;
        }
        // The find screen's question: "Yes" asks for the prompt, not for the store's page.
        shown.actions.front().handler();
        time.runDue();
        // Pressing "Yes" must add exactly one request. No earlier size is taken for opener.opened,
        // so a page opened at any time in the test fails this.
        return opener.reviewRequests.size() == reviewsBefore + 1 && opener.opened.isEmpty()
                   ? Outcome::ratingQuestion
                   : Outcome::other;
    }

    // Members are built in this order and later ones take earlier ones: appSettings needs
    // settings, and alerts needs opener, time and mail.
    InMemorySettingsStore settings;
    AppSettings appSettings{settings};
    VirtualTime time;
    RecordingUrlOpener opener;
    InMemoryMailComposer composer;
    FixedSystemInfo system;
    MailManager mail{composer, system, QStringLiteral("help@example.org")};
    AlertManager alerts{opener, time, mail,
                        QUrl(QStringLiteral("appstream://wendlebrook.desktop"))};
    AlertsShown presenter;
    bool inForeground = true;
};

struct VisitCase
{
    const char* label;
    // Without a value the key is not written at all, which is a different case from a stored "0".
    std::optional<const char*> rateUs;
    /// The found taps counted before this visit.
    std::optional<qint64> counted;
    /// In front when the answers come.
    bool inFront;
    /// What each tap of the visit brings, in order.
    std::vector<Outcome> answers;
    qint64 countedAfter;
};

class OneVisit : public FoundTaps, public ::testing::WithParamInterface<VisitCase>
{};

TEST_P(OneVisit, AnswersEachTapAndCountsThem)
{
    const VisitCase& c = GetParam();
    if (c.rateUs) {
        settings.setString(key(SettingsKeys::rateUs), QString::fromLatin1(*c.rateUs));
    }
    if (c.counted) {
        settings.setInteger(key(SettingsKeys::foundClickCount), *c.counted);
    }
    // Created after the settings are written, so the policy finds them whether it reads them now
    // or at the tap.
    const std::unique_ptr<FoundAlertPolicy> policy = visit();
    std::vector<Outcome> answers;
    for (size_t i = 0; i < c.answers.size(); ++i) {
        answers.push_back(tap(*policy, c.inFront));
    }
    EXPECT_EQ(answers, c.answers);
    EXPECT_EQ(settings.integer(key(SettingsKeys::foundClickCount)), c.countedAfter);
}

using enum Outcome;

// With the count absent or 0 the first tap asks and the second thanks, which moves the count to 1.
// Further taps leave it there, so three taps still end at 1. Out of sight the review prompt is
// withheld but the tap still uses up the visit's first turn, while the question for rateUs "1"
// comes regardless.
INSTANTIATE_TEST_SUITE_P(
    Visits, OneVisit,
    ::testing::Values(
        VisitCase{"first visit asks for a review then thanks",
                  std::nullopt,
                  std::nullopt,
                  true,
                  {reviewPrompt, foundAlert, foundAlert},
                  1},
        VisitCase{"rateUs 1 asks the question", "1", std::nullopt, true, {ratingQuestion}, 0},
        VisitCase{"rateUs 1 asks the question out of sight too",
                  "1",
                  0,
                  false,
                  {ratingQuestion, foundAlert},
                  1},
        VisitCase{"another rateUs value prompts", "0", 0, true, {reviewPrompt}, 0},
        VisitCase{"out of sight when the answer comes, no prompt",
                  std::nullopt,
                  0,
                  false,
                  {nothing, foundAlert},
                  1},
        VisitCase{
            "after a visit with two taps, only thanks", "1", 1, true, {foundAlert, foundAlert}, 1}),
    LabelName());

TEST_F(FoundTaps, VisitsOfOneTapEachGoOnAskingUntilOneHasTwo)
{
    for (int visits = 0; visits < 3; ++visits) {
        // The temporary policy is gone at the end of the statement, so each round is a visit of
        // its own with one tap.
        EXPECT_EQ(tap(*visit()), reviewPrompt) << "visit " << visits;
    }
    const std::unique_ptr<FoundAlertPolicy> twice = visit();
    EXPECT_EQ(tap(*twice), reviewPrompt);
    EXPECT_EQ(tap(*twice), foundAlert);
    // A new visit starts with thanks, because the two taps before it left the count at 1.
    EXPECT_EQ(tap(*visit()), foundAlert);
}

TEST_F(FoundTaps, NoAnswerComesAfterTheVisitHasEnded)
{
    // A count of 0 would bring the review prompt and 1 the found alert, so both kinds of pending
    // answer are covered.
    for (const qint64 counted : {0, 1}) {
        settings.setInteger(key(SettingsKeys::foundClickCount), counted);
        // The policy dies at the end of this statement, before runDue() gets to the answer it had
        // pending.
        visit()->foundTapped();
        time.runDue();
        EXPECT_TRUE(presenter.alerts.empty()) << counted;
        EXPECT_TRUE(opener.reviewRequests.isEmpty()) << counted;
    }
}

} // namespace
