// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"
#include "BaseUi/NamedColors.h"
#include "BaseUi/ResourceImageProvider.h"
#include "BaseUi/Resources.h"
#include "Flows/Loading/LoadingViewController.h"
#include "Flows/Onboarding/OnboardingViewController.h"
#include "Flows/TabBar/AppTabBarController.h"
#include "Flows/TabBar/TabPlaceholderViewController.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

/// The values of the role named `role` in every row of `model`, as QML's delegates see them.
QVariantList column(const QAbstractItemModel& model, const QByteArray& role)
{
    // roleNames() maps numbers to names, so the role is found by reverse lookup, with -1 standing
    // for a name the model lacks. The check below is an EXPECT because ASSERT macros return void
    // and cannot be used in a function that returns a list.
    const int key = model.roleNames().key(role, -1);
    EXPECT_NE(key, -1) << role.constData();
    QVariantList values;
    for (int row = 0; row < model.rowCount(); ++row) {
        values.append(model.data(model.index(row, 0), key));
    }
    return values;
}

// A missing colour becomes an invalid QColor and a missing result an empty QUrl, so callers can
// put the return value straight into an expected QVariantList without unwrapping optionals.
QUrl tinted(const char* image, const std::optional<QColor>& tint)
{
    return ResourceImageProvider::tintedUrl(QString::fromLatin1(image), tint.value_or(QColor()))
        .value_or(QUrl());
}

/// A screen pushed inside a tab, with the navigation bar and, unless it hides it, the tab bar.
class PushedScreen : public ViewController
{
public:
    // The flag is set during construction, so it is already in place when a stack receives the
    // screen.
    explicit PushedScreen(bool hidesTabBar = false) { setHidesTabBar(hidesTabBar); }
    // The empty URL gives the screen no QML view; the tests read only its navigation state.
    QUrl viewUrl() const override { return {}; }
};

// GoogleTest builds a new fixture object for each TEST_F, so the clock, the stored defaults and
// the root stack start afresh and no test depends on another having run.
class ShellNavigation : public ::testing::Test
{
protected:
    // Two calls move from slide 0 to slide 2 and the third opens the tab bar. The null check
    // covers a launch that did not end on the onboarding, so callers must test the returned
    // pointer before using it.
    AppTabBarController* reachTabBarThroughOnboarding()
    {
        app.launchAndWaitForLoading();
        auto* onboarding = app.top<OnboardingViewController>();
        for (int i = 0; i < 3 && onboarding; ++i) {
            onboarding->nextPage();
        }
        return app.top<AppTabBarController>();
    }

    QString topTitle(AppTabBarController& tabBar, AppTabBarController::Tab tab)
    {
        return tabBar.stack(tab)->topController()->title();
    }

    AppFixture app;
};

TEST_F(ShellNavigation, EmptySettingsShowLoadingForFiveSecondsThenOnboarding)
{
    // Launches without waiting, because launchAndWaitForLoading() would already have moved past
    // the screen examined here.
    app.delegate->launch();
    ASSERT_NE(app.top<LoadingViewController>(), nullptr);
    EXPECT_TRUE(app.rootStack().isNavigationBarHidden());
    EXPECT_TRUE(app.top<LoadingViewController>()->isAnimationPlaying());

    // The two steps pin the boundary: at 4999 ms loading is still on top, and the one further
    // millisecond, 5000 in all, brings the onboarding.
    app.time.advance(4999ms);
    EXPECT_NE(app.top<LoadingViewController>(), nullptr);

    app.time.advance(1ms);
    auto* onboarding = app.top<OnboardingViewController>();
    ASSERT_NE(onboarding, nullptr);
    EXPECT_EQ(app.rootStack().depth(), 2);
    EXPECT_EQ(onboarding->currentIndex(), 0);
    EXPECT_TRUE(app.rootStack().isNavigationBarHidden());
    // Loading remains at the bottom of the stack once covered, so it can still be fetched and its
    // animation shown to have stopped.
    auto* loading = qobject_cast<LoadingViewController*>(app.rootStack().controllers().first());
    ASSERT_NE(loading, nullptr);
    EXPECT_FALSE(loading->isAnimationPlaying());
}

TEST_F(ShellNavigation, AfterTheFirstLaunchLoadingGoesStraightToTheTabBar)
{
    // A stored true is what skips the onboarding; an unset value leads to it.
    app.defaults.setBoolean(QStringLiteral("isFirstLaunch"), true);
    app.launchAndWaitForLoading();

    auto* tabBar = app.top<AppTabBarController>();
    ASSERT_NE(tabBar, nullptr);
    EXPECT_EQ(app.rootStack().depth(), 2);
    EXPECT_EQ(tabBar->selectedIndex(), AppTabBarController::scan);
    // Another minute on the clock shows that the loading delay does not fire again; a second push
    // would make the depth 3.
    app.time.advance(1min);
    EXPECT_EQ(app.rootStack().depth(), 2);
}

TEST_F(ShellNavigation, ContinueStepsThroughTheSlidesThenOpensTheTabBarOnScan)
{
    app.launchAndWaitForLoading();
    auto* onboarding = app.top<OnboardingViewController>();
    ASSERT_NE(onboarding, nullptr);

    onboarding->nextPage();
    EXPECT_EQ(onboarding->currentIndex(), 1);
    onboarding->nextPage();
    EXPECT_EQ(onboarding->currentIndex(), 2);
    // Slides change inside a single controller, so the depth stays 2 until the third call pushes
    // the tab bar and makes it 3.
    EXPECT_EQ(app.rootStack().depth(), 2);

    onboarding->nextPage();
    auto* tabBar = app.top<AppTabBarController>();
    ASSERT_NE(tabBar, nullptr);
    EXPECT_EQ(app.rootStack().depth(), 3);
    EXPECT_EQ(tabBar->selectedIndex(), AppTabBarController::scan);
    EXPECT_TRUE(tabBar->stack(AppTabBarController::scan)->topController()->isVisible());
    EXPECT_FALSE(tabBar->stack(AppTabBarController::map)->topController()->isVisible());
    EXPECT_TRUE(app.rootStack().isNavigationBarHidden());
    EXPECT_FALSE(tabBar->isTabBarHidden());
}

TEST_F(ShellNavigation, ReachingTheScanTabEndsTheFirstLaunch)
{
    // An unset key reads as false, which is the state of a fresh install.
    EXPECT_FALSE(app.defaults.boolean(QStringLiteral("isFirstLaunch")));
    ASSERT_NE(reachTabBarThroughOnboarding(), nullptr);
    EXPECT_TRUE(app.defaults.boolean(QStringLiteral("isFirstLaunch")));

    // The next launch skips the onboarding.
    AppFixture next;
    // The second fixture has its own defaults, so the flag is carried over by hand to imitate
    // settings that survive a restart.
    next.defaults.setBoolean(QStringLiteral("isFirstLaunch"),
                             app.defaults.boolean(QStringLiteral("isFirstLaunch")));
    next.launchAndWaitForLoading();
    EXPECT_NE(next.top<AppTabBarController>(), nullptr);
}

TEST_F(ShellNavigation, TabItemsHaveTheirTitlesImagesAndTint)
{
    AppTabBarController* tabBar = reachTabBarThroughOnboarding();
    ASSERT_NE(tabBar, nullptr);
    const TabBarItemsModel& items = *tabBar->items();
    EXPECT_EQ(column(items, "title"),
              (QVariantList{QStringLiteral("Scan"), QStringLiteral("Map"),
                            QStringLiteral("Test Device"), QStringLiteral("Settings")}));
    const std::optional<QColor> grey = NamedColors::color(QStringLiteral("grey"));
    const std::optional<QColor> accent = NamedColors::color(QStringLiteral(" mainBlue"));
    // Lists compare element by element, so these checks fix the tab order as well as the images:
    // row 0 must be scan and row 3 settings.
    EXPECT_EQ(column(items, "image"),
              (QVariantList{tinted("TabBar/scaner", grey), tinted("TabBar/map", grey),
                            tinted("TabBar/test", grey), tinted("TabBar/settings", grey)}));
    EXPECT_EQ(column(items, "selectedImage"),
              (QVariantList{tinted("TabBar/scaner", accent), tinted("TabBar/map", accent),
                            tinted("TabBar/test", accent), tinted("TabBar/settings", accent)}));
    QVariantList stacks;
    for (const auto tab : {AppTabBarController::scan, AppTabBarController::map,
                           AppTabBarController::test, AppTabBarController::settings}) {
        // The pointers are wrapped in QVariant to match what the model returns, so the comparison
        // requires the very same stack objects, in row order.
        stacks.append(QVariant::fromValue(tabBar->stack(tab)));
    }
    EXPECT_EQ(column(items, "stack"), stacks);
    EXPECT_EQ(tabBar->tintColor(), accent);
    EXPECT_EQ(tabBar->unselectedItemTintColor(), grey);
    EXPECT_EQ(tabBar->barTintColor(), NamedColors::color(QStringLiteral("white")));
    EXPECT_EQ(topTitle(*tabBar, AppTabBarController::settings), QStringLiteral("Settings"));
}

TEST_F(ShellNavigation, SwitchingTabsLeavesEveryPushedScreenOneLevel)
{
    AppTabBarController* tabBar = reachTabBarThroughOnboarding();
    ASSERT_NE(tabBar, nullptr);
    tabBar->selectTab(AppTabBarController::settings);
    // Work queued by the first switch runs before the push, so the later drop in depth can only
    // come from switching to the map.
    app.time.runDue();
    NavigationStack* settings = tabBar->stack(AppTabBarController::settings);
    auto* questions = new PushedScreen;
    settings->push(questions, true);
    EXPECT_TRUE(questions->isVisible());

    tabBar->selectTab(AppTabBarController::map);
    // Hiding is checked before the queue runs, as it must take effect at once, while the depth is
    // checked only after runDue().
    EXPECT_FALSE(questions->isVisible());
    app.time.runDue();
    EXPECT_EQ(settings->depth(), 1);

    tabBar->selectTab(AppTabBarController::settings);
    app.time.runDue();
    // Coming back must not pop again: a stack holding just its root stays at depth 1.
    EXPECT_EQ(settings->depth(), 1);
    EXPECT_TRUE(settings->topController()->isVisible());
}

TEST_F(ShellNavigation, SelectingTheShownTabAgainPopsOneLevelAfterTheCurrentEvent)
{
    AppTabBarController* tabBar = reachTabBarThroughOnboarding();
    ASSERT_NE(tabBar, nullptr);
    NavigationStack* scan = tabBar->stack(AppTabBarController::scan);
    scan->push(new PushedScreen, true);
    auto* details = new PushedScreen;
    scan->push(details, true);
    // The root and two pushed screens make 3, deep enough to tell popping one level (2) from
    // popping to the root (1).
    ASSERT_EQ(scan->depth(), 3);

    tabBar->selectTab(AppTabBarController::scan);
    // The pop is queued, not immediate, so the depth changes only when runDue() runs.
    EXPECT_EQ(scan->depth(), 3);
    app.time.runDue();
    EXPECT_EQ(scan->depth(), 2);
    // The popped screen is read here, so this check relies on the object outliving its removal
    // from the stack.
    EXPECT_FALSE(details->isVisible());
    EXPECT_TRUE(scan->topController()->isVisible());
}

TEST_F(ShellNavigation, APushedScreenHidesTheTabBarUntilItIsPoppedOrAnotherTabIsShown)
{
    AppTabBarController* tabBar = reachTabBarThroughOnboarding();
    ASSERT_NE(tabBar, nullptr);
    NavigationStack* scan = tabBar->stack(AppTabBarController::scan);
    std::vector<bool> animations;
    // Each emission adds one entry, so the list records both how often the tab bar changed and
    // whether each change was animated.
    QObject::connect(tabBar, &AppTabBarController::tabBarHiddenChanged,
                     [&](bool animated) { animations.push_back(animated); });

    // The scan list keeps its titled navigation bar, and so does a screen pushed over it.
    EXPECT_FALSE(scan->isNavigationBarHidden());
    scan->push(new PushedScreen(true), true);
    EXPECT_TRUE(tabBar->isTabBarHidden());
    EXPECT_FALSE(scan->isNavigationBarHidden());

    // A screen over it that keeps the tab bar shows it again, and hides it once popped.
    scan->push(new PushedScreen, false);
    EXPECT_FALSE(tabBar->isTabBarHidden());
    scan->pop(false);
    EXPECT_TRUE(tabBar->isTabBarHidden());

    scan->pop(true);
    EXPECT_FALSE(tabBar->isTabBarHidden());
    EXPECT_FALSE(scan->isNavigationBarHidden());
    // The entries follow the flags passed above: push with true, push with false, pop with false,
    // pop with true. An extra emission would lengthen the list and fail the comparison.
    EXPECT_EQ(animations, (std::vector<bool>{true, false, false, true}));

    // The tab shown decides: another tab's root keeps the bar while the hiding screen waits.
    scan->push(new PushedScreen(true), false);
    ASSERT_TRUE(tabBar->isTabBarHidden());
    tabBar->selectTab(AppTabBarController::map);
    EXPECT_FALSE(tabBar->isTabBarHidden());
    // The queue has not been run, so the hiding screen is still on the scan stack; the bar came
    // back because of the tab switch, not because of a pop.
    EXPECT_EQ(scan->depth(), 2);
}

TEST_F(ShellNavigation, TheLaunchStackKeepsLoadingAndOnboardingUnderTheTabBar)
{
    reachTabBarThroughOnboarding();
    const QList<ViewController*> screens = app.rootStack().controllers();
    // Stops the test unless all three screens are there, which also keeps the indexes below in
    // range and covers the helper's unused result.
    ASSERT_EQ(screens.size(), 3);
    EXPECT_NE(qobject_cast<LoadingViewController*>(screens[0]), nullptr);
    EXPECT_NE(qobject_cast<OnboardingViewController*>(screens[1]), nullptr);
    EXPECT_NE(qobject_cast<AppTabBarController*>(screens[2]), nullptr);
    EXPECT_FALSE(screens[1]->isVisible());
    EXPECT_TRUE(screens[2]->isVisible());
}

// A plain TEST with its own AppFixture, since it stops at the onboarding and needs none of the
// fixture's helpers.
TEST(OnboardingSlides, TextsAreUpperCaseOnTwoLinesWithTheirPictures)
{
    AppFixture app;
    app.launchAndWaitForLoading();
    auto* onboarding = app.top<OnboardingViewController>();
    ASSERT_NE(onboarding, nullptr);
    // The comparison is exact, including the space before each line break.
    EXPECT_EQ(column(*onboarding->slides(), "text"),
              (QVariantList{QStringLiteral("FIND YOUR \nLOST DEVICES"),
                            QStringLiteral("DETECT DEVICES \nNEAR YOU"),
                            QStringLiteral("MAP VIEW \nWITH LOCATION")}));
    QVariantList pictures;
    for (const char* name : {"Onboarding/first", "Onboarding/second", "Onboarding/third"}) {
        const std::optional<QUrl> picture = Resources::image(QString::fromLatin1(name));
        // Stops before an empty optional is dereferenced, and prints the name of the picture that
        // was not found.
        ASSERT_TRUE(picture) << name;
        pictures.append(*picture);
    }
    EXPECT_EQ(column(*onboarding->slides(), "image"), pictures);
    EXPECT_EQ(onboarding->continueTitle(), QStringLiteral("Continue"));
}

} // namespace
