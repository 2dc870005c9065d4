// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellUi.h"

#include "Flows/Onboarding/OnboardingViewController.h"
#include "Flows/TabBar/AppTabBarController.h"
#include "Flows/TabBar/TabPlaceholderViewController.h"
#include "LoopbackHttpServer.h"

#include <algorithm>

#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace {

// Runs the real window through loading, onboarding, the tab bar, pushed and presented screens and
// alerts, and checks both what is drawn and how long views and controllers live. SetUp() launches
// with navigation animations off, so a test that needs movement turns them on itself. The
// simulated clock moves the application past the loading screen, while changes in the window are
// awaited by processing events. Texts are read from the item tree; pictures and the alert's card
// are compared with pixels of a screenshot.
TEST_F(ShellUi, DrawsLoadingEveryOnboardingSlideAndTheTabBar)
{
    QQuickItem* animation = item("loadingAnimation");
    ASSERT_NE(animation, nullptr);
    EXPECT_TRUE(processEventsUntil([&] { return animation->property("status").toInt() == 2; }))
        << "the loading animation is ready";
    EXPECT_EQ(animation->width(), 126);
    screenshot("1-loading");

    app.time.advance(LoadingViewController::delay);
    ASSERT_NE(app.top<OnboardingViewController>(), nullptr);
    // The space and line break belong to the text: the lookups compare whole strings, so a title
    // without them would not be found.
    const char* slides[] = {"FIND YOUR \nLOST DEVICES", "DETECT DEVICES \nNEAR YOU",
                            "MAP VIEW \nWITH LOCATION"};
    for (int slide = 0; slide < 3; ++slide) {
        EXPECT_TRUE(showsText(QString::fromUtf8(slides[slide]))) << slide;
        EXPECT_TRUE(showsText(QStringLiteral("Continue")));
        // textsOnScreen() leaves out texts beyond the window's bounds, so another slide may exist
        // off screen but must not reach into view.
        for (int other = 0; other < 3; ++other) {
            if (other != slide) {
                EXPECT_FALSE(textsOnScreen().contains(QString::fromUtf8(slides[other])));
            }
        }
        const QImage shot =
            screenshot(QStringLiteral("2-onboarding-%1").arg(slide + 1).toLatin1().constData());
        // The slide's picture, on the background above its text; drawn at its own size, and
        // with pale parts that a white cover would pass for.
        const QQuickItem* text = textItem(QString::fromUtf8(slides[slide]));
        ASSERT_NE(text, nullptr);
        // imageIn() looks at direct children only, so the walk goes up from the text to the item
        // that holds the background, then down to the background and to the picture in it.
        const QQuickItem* background = imageIn(text->parentItem()->parentItem());
        ASSERT_NE(background, nullptr);
        const QQuickItem* picture = imageIn(background);
        ASSERT_NE(picture, nullptr);
        // At least nine tenths of the picture's opaque pixels must match, within 12 instead of the
        // default 40.
        EXPECT_GE(imageShown(shot, picture, 12), 0.9)
            << picture->property("source").toString().toStdString();
        tap("continueButton");
    }

    // Three slides took three taps, and the last one leads straight to the tab bar without moving
    // the clock.
    ASSERT_NE(app.top<AppTabBarController>(), nullptr);
    for (const char* title : {"Scan", "Map", "Test Device", "Settings"}) {
        EXPECT_TRUE(showsText(QString::fromLatin1(title))) << title;
    }
    const QImage tabs = screenshot("3-tab-bar");
    for (const char* tab : {"tabItem0", "tabItem1", "tabItem2", "tabItem3"}) {
        const QQuickItem* icon = imageIn(item(tab));
        ASSERT_NE(icon, nullptr) << tab;
        EXPECT_GE(imageShown(tabs, icon, 12), 0.9) << tab;
    }
}

/// A screen pushed inside a tab that takes the whole height: its title in the navigation bar,
/// and no tab bar.
class FullHeightScreen : public TabPlaceholderViewController
{
public:
    explicit FullHeightScreen(const QString& title)
        : TabPlaceholderViewController(title)
    {
        // A visible navigation bar repeats the title, which is why the test below counts it twice.
        setPrefersNavigationBarHidden(false);
        setHidesTabBar(true);
    }
};

// The parameter says whether navigation animations run; the same pushes and pops are checked both
// ways.
class TabBarHiding : public ShellUi, public ::testing::WithParamInterface<bool>
{};

TEST_P(TabBarHiding, APushedScreenTakesTheTabBarAwayUntilItIsPopped)
{
    // With this key true the loading screen gives way to the tab bar and not to the onboarding.
    app.defaults.setBoolean(QStringLiteral("isFirstLaunch"), true);
    app.time.advance(LoadingViewController::delay);
    auto* tabBar = app.top<AppTabBarController>();
    ASSERT_NE(tabBar, nullptr);
    ASSERT_TRUE(showsText(QStringLiteral("Test Device")));
    app.navigation().setAnimationsEnabled(GetParam());

    const QString title = QStringLiteral("Found");
    NavigationStack* scan = tabBar->stack(AppTabBarController::scan);
    // Both runs ask for an animated push; the setting above decides. The next check processes no
    // events, so it sees the state right after the call.
    scan->push(new FullHeightScreen(title), true);
    // An animated bar is still all there until the animation has run.
    EXPECT_EQ(textsOnScreen().contains(QStringLiteral("Test Device")), GetParam());
    // The screen's own title and the same in the navigation bar.
    EXPECT_TRUE(processEventsUntil([&] {
        const QStringList texts = textsOnScreen();
        // The texts alone could match while the bar is still shrinking: settled() also refuses a
        // tab bar between 0 and 58 high and a busy stack.
        return settled() && !texts.contains(QStringLiteral("Test Device")) &&
               texts.count(title) == 2;
    })) << textsOnScreen().join(QLatin1Char('|')).toStdString();
    screenshot(GetParam() ? "5-pushed-without-tab-bar" : "5-pushed-without-tab-bar-at-once");

    scan->pop(true);
    // The mirror of the push: without animation the label is back at once, with it the bar has yet
    // to grow.
    EXPECT_EQ(textsOnScreen().contains(QStringLiteral("Test Device")), !GetParam());
    EXPECT_TRUE(processEventsUntil([&] {
        const QStringList texts = textsOnScreen();
        return settled() && texts.contains(QStringLiteral("Test Device")) && !texts.contains(title);
    })) << textsOnScreen().join(QLatin1Char('|')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Transitions, TabBarHiding, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("animated") : std::string("at_once");
                         });

// A covered view must be kept, not made again when it is uncovered. The QPointer turns null if the
// item is destroyed, and comparing it with a new lookup shows that no other item has taken its
// place.
TEST_F(ShellUi, APresentedScreenKeepsItsViewWhileOthersComeAndGo)
{
    const QString first = QStringLiteral("First presented");
    const QString second = QStringLiteral("Second presented");
    app.navigation().present(new TabPlaceholderViewController(first), true);
    ASSERT_TRUE(showsText(first));
    const QPointer<QQuickItem> firstView = textItem(first);

    app.navigation().present(new TabPlaceholderViewController(second), true);
    ASSERT_TRUE(showsText(second));
    EXPECT_TRUE(firstView);
    EXPECT_EQ(textItem(first), firstView.data());

    app.navigation().dismiss(true);
    EXPECT_TRUE(processEventsUntil([&] { return !textsOnScreen().contains(second); }));
    EXPECT_TRUE(firstView);
    EXPECT_EQ(textItem(first), firstView.data());
}

TEST_F(ShellUi, APoppedScreenGoesOnceItsViewIsGoneOrAtOnceWithoutOne)
{
    app.defaults.setBoolean(QStringLiteral("isFirstLaunch"), true);
    app.time.advance(LoadingViewController::delay);
    auto* tabBar = app.top<AppTabBarController>();
    ASSERT_NE(tabBar, nullptr);
    NavigationStack* scan = tabBar->stack(AppTabBarController::scan);

    // Popped while its push is still moving on screen.
    app.navigation().setAnimationsEnabled(true);
    // The test only watches this controller and does not delete it: the pop has to lead to its
    // end, but only after the running transition has let go of its view.
    const QPointer<ViewController> moving =
        new TabPlaceholderViewController(QStringLiteral("Moving"));
    scan->push(moving, true);
    ASSERT_TRUE(showsText(QStringLiteral("Moving")));
    scan->pop(true);
    EXPECT_TRUE(processEventsUntil([&] { return moving.isNull(); }));

    // Popped after the window, and every view in it, has gone.
    const QPointer<ViewController> unseen =
        new TabPlaceholderViewController(QStringLiteral("Unseen"));
    scan->push(unseen, false);
    ASSERT_TRUE(showsText(QStringLiteral("Unseen")));
    qDeleteAll(engine.rootObjects());
    // The window is deleted, so the pointer would dangle. The helpers that search or grab the
    // window cannot be used from here on.
    window = nullptr;
    // Delivers the deletions still queued by the closing window, so that the pop below meets a
    // controller without a view.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    scan->pop(false);
    // No event loop runs here, so the controller's deferred deletion is delivered by hand. The
    // check after it does not wait: without a view the controller must go at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(unseen.isNull());
}

TEST_F(ShellUi, DrawsAnAlertWithItsButtons)
{
    app.delegate->alertManager().showBluetoothAlert(app.navigation());
    EXPECT_TRUE(showsText(QStringLiteral("Bluetooth is Off")));
    EXPECT_TRUE(showsText(QStringLiteral("Bluetooth must be enable to track lost devices")));
    EXPECT_TRUE(showsText(QStringLiteral("Cancel")));
    EXPECT_TRUE(showsText(QStringLiteral("Settings")));
    expectAlertDrawn(screenshot("4-alert"), QStringLiteral("Bluetooth is Off"));
    // Chosen by index through the navigation controller, without a tap. The clock has not moved,
    // so the loading screen lies beneath and adds no texts of the tab bar.
    app.navigation().chooseAlertAction(0);
    EXPECT_TRUE(
        processEventsUntil([&] { return !textsOnScreen().contains(QStringLiteral("Cancel")); }));
}

TEST_F(ShellUi, TheKeyboardChoosesTheAlertsButtons)
{
    // Qt Quick gives keyboard focus to items of an active window, so the keys are sent only once
    // it is active.
    window->requestActivate();
    ASSERT_TRUE(processEventsUntil([&] { return window->isActive(); }));
    QStringList chosen;
    const auto showAlert = [&] {
        app.navigation().presentAlert(
            Alert{QStringLiteral("Remove?"),
                  QString(),
                  {AlertAction{QStringLiteral("Keep"), AlertAction::Style::cancel, std::nullopt,
                               [&] { chosen.append(QStringLiteral("Keep")); }},
                   AlertAction{QStringLiteral("Remove"), AlertAction::Style::destructive,
                               std::nullopt, [&] { chosen.append(QStringLiteral("Remove")); }}},
                  1});
        return showsText(QStringLiteral("Remove?"));
    };
    // Each key closes its alert, so every round presents a new one: Escape picks Keep, Return
    // picks Remove.
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        ASSERT_TRUE(showAlert());
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &press);
        // Awaited before the next round, so that the second key meets its own alert.
        EXPECT_TRUE(processEventsUntil([&] { return app.navigation().alert() == nullptr; }));
    }
    // Comparing the whole list also shows that each handler ran exactly once and in this order.
    EXPECT_EQ(chosen, (QStringList{QStringLiteral("Keep"), QStringLiteral("Remove")}));
}

} // namespace
