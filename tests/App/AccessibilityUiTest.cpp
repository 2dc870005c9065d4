// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleTree.h"
#include "Flows/Details/DetailsViewController.h"
#include "Flows/LeftBehindAlerts/LeftBehindAlertsViewController.h"
#include "Flows/Scan/ScansViewController.h"
#include "Flows/Settings/FAQViewController.h"
#include "Flows/Settings/SettingsViewController.h"
#include "Flows/SpeakerTest/TestsViewController.h"
#include "Flows/TabBar/AppTabBarController.h"
#include "Managers/AlertManager.h"
#include "Managers/DeviceRepository.h"
#include "Managers/SafePlaces.h"
#include "Managers/SettingsKeys.h"
#include "ShellUi.h"

namespace {

using namespace std::chrono_literals;

/// A role and a name a screen reader must find on a screen.
struct Expected
{
    // Joined with the name into one string and matched whole, so an element with the right name
    // and another role does not count.
    QAccessible::Role role;
    const char* name;
};

/// A screen reached through the real window, and some of what a reader must find on it.
struct ScreenCase
{
    // Names the case in failure messages and, with spaces and hyphens replaced, in the test's own
    // name, so it must differ from every other case's.
    const char* screen;
    // A plain function pointer: the lambdas given for it cannot capture and reach the fixture
    // through their argument. The word `class` declares AccessibilityUi here, ahead of its
    // definition.
    void (*open)(class AccessibilityUi&);
    std::vector<Expected> expected;

    // GoogleTest finds this by argument-dependent lookup and prints the screen's name for a
    // parameter instead of its raw bytes.
    friend void PrintTo(const ScreenCase& screen, std::ostream* out) { *out << screen.screen; }
};

/// Every screen reached through the real window, the way a user reaches it.
class ScreensUi : public ShellUi
{
public:
    /// The three slides of a first launch.
    void openOnboarding()
    {
        // The delay passes in virtual time, so the loading costs no real waiting.
        app.time.advance(LoadingViewController::delay);
        ASSERT_TRUE(showsText(QStringLiteral("Continue")));
    }

    /// The scan list with a saved device out of range and another device close by.
    void openScanList()
    {
        // This device is never advertised, so the list reads it as offline and at an unknown
        // distance. Its stored location is what gives it a pin on the map.
        ASSERT_TRUE(app.devices.makeRepository()->add(
            Device(numberedUuid(100), QStringLiteral("My Pods"), {}, Location{48.8578, 2.2950})));
        // Set before the loading delay passes: with it the application goes on to the tab bar
        // instead of the slides that openOnboarding meets.
        app.defaults.setBoolean(QString::fromLatin1(SettingsKeys::onboardingDone), true);
        app.time.advance(LoadingViewController::delay);
        tabBar = app.top<AppTabBarController>();
        ASSERT_NE(tabBar, nullptr);
        // The world's radio starts out as unknown and only a scanning one reports advertisements,
        // so it is switched on before the peripheral is heard.
        app.world.setBluetoothState(RadioState::on);
        // The list reads this strength as "3m away", which the expected names of the scan list and
        // `podsPro` rely on.
        app.world.advertise(numberedUuid(1), QStringLiteral("Pods Pro"), -80,
                            PeripheralState::disconnected);
        app.time.advance(1s);
        ASSERT_TRUE(showsText(QStringLiteral("Pods Pro")));
    }

    void openFindScreen()
    {
        // A failed ASSERT inside an opener returns from that opener alone. The steps here would
        // still run, and the test is marked as failed all the same.
        openScanList();
        tap(textItem(QStringLiteral("Pods Pro")));
        ASSERT_TRUE(processEventsUntil([&] { return settled(); }));
        // An advertisement is an event of the moment, so the peripheral is heard once more now
        // that the find screen is open.
        app.world.advertise(numberedUuid(1), QStringLiteral("Pods Pro"), -80,
                            PeripheralState::disconnected);
        app.time.advance(1s);
        ASSERT_TRUE(showsText(QStringLiteral("I found it!")));
    }

    void openDeviceSettings()
    {
        openFindScreen();
        tap("infoButton");
        ASSERT_TRUE(showsText(QStringLiteral("Notify When Lost")));
    }

    void openTab(AppTabBarController::Tab tab)
    {
        openScanList();
        tabBar->selectTab(tab);
        // Runs what is already due on the virtual clock, without moving it, before the change of
        // tab is waited for.
        app.time.runDue();
        ASSERT_TRUE(processEventsUntil([&] { return settled(); }));
    }

    void openSettings()
    {
        openTab(AppTabBarController::settings);
        ASSERT_TRUE(showsText(QStringLiteral("FEEDBACK")));
    }

    void openFaq()
    {
        openSettings();
        // The first settings row is the FAQ, as the keyboard walk further down confirms by its
        // name.
        tap("settingsRow0");
        app.time.runDue();
        ASSERT_TRUE(processEventsUntil([&] { return settled(); }));
        ASSERT_TRUE(showsText(QStringLiteral("How to use the application?")));
    }

    void openSpeakerTest()
    {
        openTab(AppTabBarController::test);
        ASSERT_TRUE(showsText(QStringLiteral("400 Hz")));
    }

    /// The map on a first visit, its explanation over it, and the saved device's pin.
    void openMap()
    {
        // Permission and position are in place before the tab opens, so the map has both from its
        // first moment.
        app.world.setPositionsPermission(PositionsPermission::permitted);
        app.world.updatePositions({Location{48.8578, 2.2950}});
        openTab(AppTabBarController::map);
        ASSERT_NE(item("pin0"), nullptr);
    }

    void openMapCard()
    {
        openMap();
        // The explanation of a first visit lies over the map, so it is tapped away before the pin
        // is tapped.
        tap("tutorial");
        tap("pin0");
        ASSERT_TRUE(showsText(QStringLiteral("Share Location")));
    }

    void openAlert()
    {
        openScanList();
        // The alert is asked for directly. The world's radio stays on, so the scan list under the
        // alert is the one openScanList left.
        app.delegate->alertManager().showBluetoothAlert(app.navigation());
        ASSERT_TRUE(showsText(QStringLiteral("Bluetooth is Off")));
    }

    /// The element of the window that a reader knows by `name`.
    std::optional<AccessibleElement> element(const QString& name) const
    {
        // The window is read anew on each call and the result is a copy, so ask again after a
        // change. When several elements share a name, the first one is returned.
        for (const AccessibleElement& shown : accessibleElements(window)) {
            if (shown.name == name) {
                return shown;
            }
        }
        return std::nullopt;
    }

    /// The left-behind alerts of the settings, with one safe place.
    void openLeftBehindAlerts()
    {
        // Added before the settings open, so the place is there when its screen is made. It reads
        // as "Home", "150 m" and "All devices" in the left-behind case.
        app.devices.safePlaces().add(
            SafePlace{{}, QStringLiteral("Home"), Location(52.52, 13.405), 150, std::nullopt});
        openSettings();
        tap("settingsRow7");
        app.time.runDue();
        ASSERT_TRUE(processEventsUntil([&] { return settled(); }));
        ASSERT_TRUE(showsText(QStringLiteral("Home")));
    }

    // Null until openScanList has run. openTab and KeyboardUi::topOf use it unchecked, so a test
    // must first open a screen that goes through openScanList; openOnboarding does not.
    AppTabBarController* tabBar = nullptr;
};

// Adds the parameter to ScreensUi, which stays free of it so that plain TEST_F tests can use the
// same openers. ScreenCase::open takes this type, and its lambdas call the inherited openers on
// it.
class AccessibilityUi : public ScreensUi, public ::testing::WithParamInterface<ScreenCase>
{
public:
    /// Each element as role, name and actions, to say what a reader found.
    static QString described(const QList<AccessibleElement>& elements)
    {
        QStringList all;
        for (const AccessibleElement& element : elements) {
            // The role appears as its number. Name and actions are filled in by one call, so that
            // a "%3" inside a name is not taken for the place of the actions.
            all.append(QStringLiteral("%1 %2 [%3]")
                           .arg(element.role)
                           .arg(element.name, element.actions.join(u',')));
        }
        return all.join(u'|');
    }

    /// The controls a reader cannot name, as "role@index".
    static QStringList unnamedControls(const QList<AccessibleElement>& elements)
    {
        QStringList unnamed;
        for (qsizetype i = 0; i < elements.size(); ++i) {
            const AccessibleElement& element = elements[i];
            // A name of nothing but spaces counts as missing, since a reader would say nothing.
            // Elements that are not controls may go without a name.
            if (element.isControl() && element.name.trimmed().isEmpty()) {
                // The index counts from 0 in the order that `described` prints, so "at 2" points
                // to the third entry of the list in the failure message.
                unnamed.append(QStringLiteral("role %1 at %2").arg(element.role).arg(i));
            }
        }
        return unnamed;
    }
};

// Runs once for each ScreenCase. Every control must have a name, and each expected element must be
// there with its exact role and name; the order of elements and any further ones are not checked.
TEST_P(AccessibilityUi, EveryControlHasANameAndTheScreenReadsAsDrawn)
{
    const ScreenCase& screen = GetParam();
    screen.open(*this);
    // An ASSERT in the opener does not end this test. Without this return the checks would go on
    // against whatever screen was reached and bury the real failure.
    if (HasFatalFailure()) {
        return;
    }
    const QList<AccessibleElement> elements = accessibleElements(window);
    // An empty tree has no unnamed controls and would pass the next check without anything having
    // been read.
    ASSERT_FALSE(elements.isEmpty());
    EXPECT_EQ(unnamedControls(elements), QStringList())
        << screen.screen << "\nread: " << described(elements).toStdString();
    QStringList read;
    for (const AccessibleElement& element : elements) {
        read.append(QStringLiteral("%1 %2").arg(element.role).arg(element.name));
    }
    // The wanted text is put together just as the entries of `read` are, role number first and
    // then the name, so that comparing strings compares both.
    for (const Expected& expected : screen.expected) {
        const QString wanted =
            QStringLiteral("%1 %2").arg(expected.role).arg(QString::fromUtf8(expected.name));
        EXPECT_TRUE(read.contains(wanted)) << screen.screen << ": " << wanted.toStdString()
                                           << "\nread: " << read.join(u'|').toStdString();
    }
}

const Expected tabs[] = {
    {QAccessible::PageTab, "Scan"},
    {QAccessible::PageTab, "Map"},
    {QAccessible::PageTab, "Test Device"},
    {QAccessible::PageTab, "Settings"},
};

// Puts the four tabs before the case's own elements. A case that does not use this makes no claim
// that the tabs are gone, since extra elements are never reported.
std::vector<Expected> withTabs(std::initializer_list<Expected> more)
{
    std::vector<Expected> all(std::begin(tabs), std::end(tabs));
    all.insert(all.end(), more);
    return all;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, AccessibilityUi,
    ::testing::Values(
        ScreenCase{"scan list", [](AccessibilityUi& ui) { ui.openScanList(); },
                   withTabs({
                       {QAccessible::Heading, "Your Devices"},
                       {QAccessible::Heading, "Other Devices"},
                       {QAccessible::Button, "My Pods, Your Devices, distance unknown, Offline"},
                       {QAccessible::Button, "Pods Pro, Other Devices, 3m away, Online"},
                   })},
        ScreenCase{"find screen",
                   [](AccessibilityUi& ui) { ui.openFindScreen(); },
                   {
                       {QAccessible::Button, "Back"},
                       {QAccessible::Button, "Play Sound"},
                       {QAccessible::Button, "Device Settings"},
                       {QAccessible::Button, "Beeps"},
                       {QAccessible::Button, "I found it!"},
                       {QAccessible::Chart, "Signal strength over the last minute"},
                   }},
        ScreenCase{"device settings",
                   [](AccessibilityUi& ui) { ui.openDeviceSettings(); },
                   {
                       {QAccessible::Heading, "Pods Pro"},
                       {QAccessible::Button, "Done"},
                       {QAccessible::Button, "Device Name"},
                       {QAccessible::CheckBox, "Notify When Lost"},
                   }},
        ScreenCase{"settings", [](AccessibilityUi& ui) { ui.openSettings(); },
                   withTabs({
                       {QAccessible::Heading, "FEEDBACK"},
                       {QAccessible::Heading, "PUBLIC DOCUMENTS"},
                       {QAccessible::Button, "FAQ"},
                       {QAccessible::Button, "Privacy Policy"},
                       {QAccessible::Button, "Distance"},
                   })},
        ScreenCase{"FAQ",
                   [](AccessibilityUi& ui) { ui.openFaq(); },
                   {
                       {QAccessible::Button, "Back"},
                       {QAccessible::Heading, "FAQ"},
                       {QAccessible::List, "FAQ"},
                       {QAccessible::ListItem, "How to use the application?"},
                   }},
        ScreenCase{"speaker test", [](AccessibilityUi& ui) { ui.openSpeakerTest(); },
                   withTabs({
                       {QAccessible::Button, "Select Device"},
                       {QAccessible::Slider, "Frequency"},
                       {QAccessible::Button, "Lower Frequency"},
                       {QAccessible::Button, "Higher Frequency"},
                       {QAccessible::Button, "Start Test"},
                   })},
        ScreenCase{"map", [](AccessibilityUi& ui) { ui.openMap(); },
                   withTabs({
                       {QAccessible::Button, "Select Device"},
                       {QAccessible::Graphic, "Map"},
                       {QAccessible::Button, "My Pods"},
                       {QAccessible::Button, "Show My Location"},
                   })},
        ScreenCase{"map card",
                   [](AccessibilityUi& ui) { ui.openMapCard(); },
                   {
                       {QAccessible::Dialog, "Device Information"},
                       {QAccessible::Button, "Share Location"},
                   }},
        ScreenCase{"onboarding",
                   [](AccessibilityUi& ui) { ui.openOnboarding(); },
                   {
                       {QAccessible::StaticText, "FIND YOUR \nLOST DEVICES"},
                       {QAccessible::Button, "Continue"},
                   }},
        ScreenCase{"alert",
                   [](AccessibilityUi& ui) { ui.openAlert(); },
                   {
                       {QAccessible::Dialog, "Bluetooth is Off"},
                       {QAccessible::Button, "Cancel"},
                       {QAccessible::Button, "Settings"},
                   }},
        ScreenCase{
            "left-behind alerts",
            [](AccessibilityUi& ui) { ui.openLeftBehindAlerts(); },
            {
                {QAccessible::Button, "Back"},
                {QAccessible::Heading, "Left-Behind Alerts"},
                {QAccessible::Slider, "Alert Distance, 300 m"},
                {QAccessible::CheckBox, "Quiet Hours"},
                {QAccessible::StaticText, "\u2068Home\u2069, 150 m, \u2068All devices\u2069"},
                {QAccessible::Button, "Rename \u2068Home\u2069"},
                {QAccessible::Button, "Remove \u2068Home\u2069"},
            }}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) {
        // GoogleTest takes only letters, digits and underscores here, so "left-behind alerts"
        // becomes "left_behind_alerts". Another kind of punctuation in a screen's name needs its
        // own replacement.
        std::string name = info.param.screen;
        std::replace(name.begin(), name.end(), ' ', '_');
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

// The percentage is read as "Signal strength 45%" and the trend as its word; both names follow
// what is drawn, so that a reader hears each change.
TEST_F(ScreensUi, TheFindScreensPercentageAndTrendAreReadAsTheyChange)
{
    openFindScreen();
    QQuickItem* percentage = item("labelRSSI");
    QQuickItem* trend = item("trendLabel");
    ASSERT_NE(percentage, nullptr);
    ASSERT_NE(trend, nullptr);
    // Builds the name from what the label draws at the moment of the call, so the checks compare
    // the reader's text with the drawn one and need no fixed percentage.
    const auto spoken = [&] {
        return QStringLiteral("Signal strength %1").arg(percentage->property("text").toString());
    };
    // The first, weak reading is kept as a string, to show later that it has been replaced.
    const QString far = spoken();
    ASSERT_TRUE(element(far).has_value()) << far.toStdString();
    EXPECT_EQ(element(far)->role, QAccessible::Indicator);

    // Walking towards the device: a stronger signal, advertised twice a second.
    for (int rssi = -78; rssi <= -50; rssi += 2) {
        // From -78 to -50 in steps of 2 makes 15 advertisements, or 7.5 seconds of virtual time,
        // over which the percentage has to move and a trend has to show.
        app.world.advertise(numberedUuid(1), QStringLiteral("Pods Pro"), rssi,
                            PeripheralState::disconnected);
        app.time.advance(500ms);
    }
    // Waits for the drawn label itself, which need not have changed by the time the virtual clock
    // has moved.
    ASSERT_TRUE(processEventsUntil([&] { return spoken() != far; }));
    EXPECT_TRUE(element(spoken()).has_value()) << spoken().toStdString();
    // Catches a new name that is added beside the old one instead of taking its place.
    EXPECT_FALSE(element(far).has_value()) << "the old percentage is no longer read";
    const QString trendText = trend->property("text").toString();
    // An empty text would make the lookup below match any element without a name.
    ASSERT_FALSE(trendText.isEmpty());
    ASSERT_TRUE(element(trendText).has_value()) << trendText.toStdString();
    EXPECT_EQ(element(trendText)->role, QAccessible::StaticText);
}

// The switch says whether it is on, and says so again once flipped.
TEST_F(ScreensUi, TheNotifySwitchIsReadAsCheckedOrNot)
{
    openFindScreen();
    // Unlike openDeviceSettings, this way in taps the bar's right button before it opens the
    // settings.
    tap("rightBarButton");
    tap("infoButton");
    ASSERT_TRUE(showsText(QStringLiteral("Notify When Lost")));
    const QString name = QStringLiteral("Notify When Lost");
    ASSERT_TRUE(element(name).has_value());
    EXPECT_TRUE(element(name)->checkable);
    // Off to begin with, so only the tap below can explain a switch that is read as checked.
    EXPECT_FALSE(element(name)->checked);

    tap("notifySwitch");
    // Each try runs the due tasks and then reads the window again, because an element fetched
    // before the tap would keep its old state.
    EXPECT_TRUE(processEventsUntil([&] {
        app.time.runDue();
        return element(name)->checked;
    }));
}

// A reader hears the frequency as the slider's value and moves it a step with its actions.
TEST_F(ScreensUi, TheFrequencySliderSaysItsValueAndStepsAsAReaderAsks)
{
    openSpeakerTest();
    // The live interface is used here, not the copy that `element` returns, because the test calls
    // the slider's actions as a screen reader would.
    QAccessibleInterface* slider = accessibleNamed(window, QStringLiteral("Frequency"));
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->role(), QAccessible::Slider);
    ASSERT_NE(slider->valueInterface(), nullptr);
    ASSERT_NE(slider->actionInterface(), nullptr);
    EXPECT_EQ(slider->valueInterface()->currentValue().toString(), QStringLiteral("400 Hz"));

    // One step is 100 Hz: a single increase goes from 400 to 500, and the two decreases after it
    // end at 300.
    slider->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(slider->valueInterface()->currentValue().toString(), QStringLiteral("500 Hz"));
    slider->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    slider->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(slider->valueInterface()->currentValue().toString(), QStringLiteral("300 Hz"));
    // The number drawn on the screen has to follow too, not only the value told to the reader.
    EXPECT_TRUE(showsText(QStringLiteral("300 Hz")));
}

// Makes a list that compares directly with the names collected by a test. The texts are taken as
// UTF-8, which keeps isolate marks intact.
QStringList names(std::initializer_list<const char*> texts)
{
    QStringList all;
    for (const char* text : texts) {
        all.append(QString::fromUtf8(text));
    }
    return all;
}

/// The window driven by the keyboard alone.
class KeyboardUi : public ScreensUi
{
protected:
    void SetUp() override
    {
        ScreensUi::SetUp();
        // A fatal failure in the base's SetUp does not stop this one, so nothing below may touch
        // the window after it.
        if (HasFatalFailure()) {
            return;
        }
        // Activation is only requested here and arrives through events, so no test sends a key
        // before the window is active.
        window->requestActivate();
        ASSERT_TRUE(processEventsUntil([&] { return window->isActive(); }));
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window, key, modifiers);
        // Due tasks run first and then Qt's waiting events, so the direct effects of a key can be
        // checked right after the call. A change of screen takes longer and needs settledOn or
        // processEventsUntil.
        app.time.runDue();
        QCoreApplication::processEvents();
    }

    /// What a reader says of the item that has the keyboard.
    QString focusedName() const
    {
        QQuickItem* focused = window->activeFocusItem();
        QAccessibleInterface* shown =
            focused ? QAccessible::queryAccessibleInterface(focused) : nullptr;
        // Empty when nothing has the keyboard, and also when the focused item offers no interface
        // or no name. An empty entry in the message of `tabTo` can mean any of these.
        return shown ? shown->text(QAccessible::Name) : QString();
    }

    /// Presses Tab until the keyboard is on what a reader calls `name`; fails, saying where
    /// Tab went, when it is not reached within `limit` presses.
    ::testing::AssertionResult tabTo(const QString& name, int limit = 30)
    {
        QStringList reached;
        for (int i = 0; i < limit; ++i) {
            // The key comes before the first look, so a name that already has the keyboard is
            // found only after Tab has gone all the way round to it.
            press(Qt::Key_Tab);
            if (focusedName() == name) {
                return ::testing::AssertionSuccess();
            }
            reached.append(focusedName());
        }
        return ::testing::AssertionFailure() << "Tab went to " << reached.join(u'|').toStdString();
    }

    template <typename Screen>
    Screen* topOf(AppTabBarController::Tab tab) const
    {
        // Null when the tab's top screen is of another type, which lets it serve both to fetch a
        // screen and as the condition given to settledOn.
        return qobject_cast<Screen*>(tabBar->stack(tab)->topController());
    }

    bool settledOn(const std::function<bool()>& shown)
    {
        // Both must hold in the same try. Waiting for settled() alone could end at once, before
        // the change of screen has begun.
        return processEventsUntil([&] { return shown() && settled(); });
    }

    // The distance and the state come from the advertisement at -80 in openScanList and change
    // with it.
    const QString podsPro = QStringLiteral("Pods Pro, Other Devices, 3m away, Online");
};

// One continuous walk: each part starts from the screen and the keyboard position that the part
// before it left, so the ASSERTs stop it where later steps would have nothing to stand on.
TEST_F(KeyboardUi, WalksFromTheScanListToTheFindScreenAndBackThenToTheQuestions)
{
    openScanList();
    ASSERT_TRUE(tabTo(podsPro));
    screenshot("keyboard-1-scan-row");

    press(Qt::Key_Return);
    ASSERT_TRUE(settledOn([&] { return topOf<DetailsViewController>(AppTabBarController::scan); }));
    EXPECT_TRUE(showsText(QStringLiteral("I found it!")));
    // The find screen in reading order: the bar, then the buttons from top to bottom.
    QStringList reached;
    for (int i = 0; i < 6; ++i) {
        press(Qt::Key_Tab);
        reached.append(focusedName());
    }
    // The whole order is compared, so a button that is skipped, added in between or moved fails
    // here, with the names as they were reached.
    EXPECT_EQ(reached, (names({"Back", "Save Device", "Play Sound", "Beeps", "Device Settings",
                               "I found it!"})));
    screenshot("keyboard-2-find-screen");

    // Escape goes back one screen within the tab, here from the find screen to the list and at the
    // end from the questions to the settings.
    press(Qt::Key_Escape);
    ASSERT_TRUE(settledOn([&] { return topOf<ScansViewController>(AppTabBarController::scan); }));
    // The list starts afresh from new discoveries.
    app.world.advertise(numberedUuid(1), QStringLiteral("Pods Pro"), -80,
                        PeripheralState::disconnected);
    app.time.advance(1s);
    EXPECT_TRUE(showsText(QStringLiteral("Pods Pro")));

    ASSERT_TRUE(tabTo(QStringLiteral("Settings")));
    // The object name tells which item answered to "Settings": the tab, the fourth one when
    // counted from 0.
    EXPECT_EQ(window->activeFocusItem()->objectName(), QStringLiteral("tabItem3"));
    press(Qt::Key_Return);
    ASSERT_TRUE(
        settledOn([&] { return tabBar->selectedIndex() == AppTabBarController::settings; }));
    EXPECT_TRUE(showsText(QStringLiteral("FEEDBACK")));

    ASSERT_TRUE(tabTo(QStringLiteral("FAQ")));
    EXPECT_EQ(window->activeFocusItem()->objectName(), QStringLiteral("settingsRow0"));
    screenshot("keyboard-3-settings-row");
    // Space opens a row just as Return opened the device and the tab above, so the walk covers
    // both keys.
    press(Qt::Key_Space);
    ASSERT_TRUE(settledOn([&] { return topOf<FAQViewController>(AppTabBarController::settings); }));
    // The list takes the keyboard on its current question; the arrow keys go down the list.
    ASSERT_TRUE(tabTo(QStringLiteral("How to use the application?")));
    EXPECT_EQ(window->activeFocusItem()->objectName(), QStringLiteral("faqRow0"));
    press(Qt::Key_Down);
    EXPECT_EQ(window->activeFocusItem()->objectName(), QStringLiteral("faqRow1"));
    screenshot("keyboard-4-questions");

    press(Qt::Key_Escape);
    EXPECT_TRUE(
        settledOn([&] { return topOf<SettingsViewController>(AppTabBarController::settings); }));
}

TEST_F(KeyboardUi, TheArrowKeysMoveTheFrequencySliderByItsStep)
{
    openSpeakerTest();
    ASSERT_TRUE(tabTo(QStringLiteral("Frequency")));
    screenshot("keyboard-5-slider");
    // The values are taken from the controller after each key; the last check then makes sure that
    // the screen draws the same one.
    auto* screen = topOf<TestsViewController>(AppTabBarController::test);
    ASSERT_NE(screen, nullptr);
    QStringList heard;
    // Right and Up add a step, Left and Down take one away. From 400 Hz the five keys give 500,
    // 600, 500, 400 and 300.
    for (const Qt::Key key :
         {Qt::Key_Right, Qt::Key_Up, Qt::Key_Left, Qt::Key_Down, Qt::Key_Down}) {
        press(key);
        heard.append(screen->sliderValueText());
    }
    EXPECT_EQ(heard, (names({"500 Hz", "600 Hz", "500 Hz", "400 Hz", "300 Hz"})));
    EXPECT_TRUE(showsText(QStringLiteral("300 Hz")));
}

// The left-behind alerts from the keyboard alone: the slider steps with the arrows, the
// switch and the buttons come in reading order and act on Space or Enter, the renaming takes
// the keyboard and gives it back, and Escape leaves the screen.
TEST_F(KeyboardUi, WalksTheLeftBehindAlertsAndRenamesAPlace)
{
    openLeftBehindAlerts();
    auto* screen = topOf<LeftBehindAlertsViewController>(AppTabBarController::settings);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(tabTo(QStringLiteral("Alert Distance, 300 m")));
    screenshot("keyboard-7-left-behind-slider");
    // The stop after 300 m is 500 m. The slider's name contains its value, so the name under the
    // keyboard changes with the key while the focus stays.
    press(Qt::Key_Right);
    EXPECT_EQ(screen->radiusText(), QStringLiteral("500 m"));
    EXPECT_EQ(focusedName(), QStringLiteral("Alert Distance, 500 m"));

    press(Qt::Key_Tab);
    ASSERT_EQ(focusedName(), QStringLiteral("Quiet Hours"));
    press(Qt::Key_Space);
    EXPECT_TRUE(screen->quietHoursOn());
    // Tab is to enter the rows of the quiet hours next, so the first of them has to be visible
    // before the key is pressed.
    ASSERT_TRUE(processEventsUntil([&] { return item("quietStartRow")->isVisible(); }));

    QStringList reached;
    for (int i = 0; i < 2; ++i) {
        press(Qt::Key_Tab);
        reached.append(focusedName());
    }
    // After two presses of Tab the keyboard is on "Start later", so Return moves the start of the
    // quiet hours, and the new time is read from the stored settings.
    press(Qt::Key_Return);
    EXPECT_EQ(app.defaults.string(QString::fromLatin1(SettingsKeys::quietHoursStart)),
              QStringLiteral("22:15"));
    // Continues from "Start later": the three presses reach "End earlier", "End later" and the
    // place's button only if Return has left the keyboard where it was.
    for (int i = 0; i < 3; ++i) {
        press(Qt::Key_Tab);
        reached.append(focusedName());
    }
    EXPECT_EQ(reached, (names({"Start earlier", "Start later", "End earlier", "End later",
                               "Rename \u2068Home\u2069"})));
    screenshot("keyboard-8-left-behind-rename-button");

    press(Qt::Key_Return);
    ASSERT_TRUE(screen->isRenaming());
    // The letters go to whatever has the keyboard, so typing waits until that is the name field.
    ASSERT_TRUE(processEventsUntil(
        [&] { return window->activeFocusItem() == item("safePlaceNameField"); }));
    // Selects the old name, so that the letters typed next replace it.
    press(Qt::Key_A, Qt::ControlModifier);
    // The string_view ends before the literal's closing zero, which a loop over the literal itself
    // would send as a sixth key.
    for (const char key : std::string_view("Cabin")) {
        QTest::keyClick(window, key);
    }
    press(Qt::Key_Return);
    EXPECT_FALSE(screen->isRenaming());
    // Read from the stored places, which shows that the new name was kept and not merely drawn.
    EXPECT_EQ(app.devices.safePlaces().list().constFirst().name, QStringLiteral("Cabin"));
    // The keyboard is back on the place's row, which carries its new name.
    EXPECT_TRUE(processEventsUntil([&] {
        return focusedName() == QStringLiteral("Rename \u2068Cabin\u2069");
    })) << focusedName().toStdString();

    press(Qt::Key_Escape);
    EXPECT_TRUE(
        settledOn([&] { return topOf<SettingsViewController>(AppTabBarController::settings); }));
}

// While a place is renamed, Tab stays on the dialog's field and buttons, and Escape from any of
// them cancels the renaming and leaves the screen where it is.
TEST_F(KeyboardUi, TheRenamingHoldsTheKeyboardAndEscapeCancelsIt)
{
    openLeftBehindAlerts();
    // Guarded: an Escape that left the screen would delete it.
    const QPointer screen = topOf<LeftBehindAlertsViewController>(AppTabBarController::settings);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(tabTo(QStringLiteral("Rename \u2068Home\u2069")));
    press(Qt::Key_Space);
    ASSERT_TRUE(screen->isRenaming());
    ASSERT_TRUE(processEventsUntil(
        [&] { return window->activeFocusItem() == item("safePlaceNameField"); }));
    // Gives the renaming something to throw away: with an untouched field the name would still be
    // "Home" even if Escape saved it.
    QTest::keyClick(window, Qt::Key_X);

    QStringList reached;
    for (int i = 0; i < 3; ++i) {
        press(Qt::Key_Tab);
        reached.append(window->activeFocusItem()->objectName());
    }
    // Three Tabs go from the field to Cancel, to Save and back to the field. Going backwards from
    // there must land on Save, so the round is closed in both directions.
    press(Qt::Key_Backtab);
    reached.append(window->activeFocusItem()->objectName());
    EXPECT_EQ(reached, (names({"renameCancel", "renameSave", "safePlaceNameField", "renameSave"})));
    screenshot("keyboard-9-left-behind-rename-dialog");

    // The keyboard is on Save at this point, so this is Escape pressed on a button and not in the
    // field.
    press(Qt::Key_Escape);
    EXPECT_EQ(app.devices.safePlaces().list().constFirst().name, QStringLiteral("Home"));
    // Fatal, so that the calls on `screen` below are not made through a null pointer.
    ASSERT_FALSE(screen.isNull()) << "Escape closes the renaming, not the screen";
    EXPECT_EQ(topOf<LeftBehindAlertsViewController>(AppTabBarController::settings), screen);
    EXPECT_FALSE(screen->isRenaming());
    EXPECT_TRUE(processEventsUntil(
        [&] { return focusedName() == QStringLiteral("Rename \u2068Home\u2069"); }));
}

// The alert takes the keyboard to the button it proposes, keeps Tab among its buttons, closes on
// Escape and gives the keyboard back to where it was.
TEST_F(KeyboardUi, AnAlertHoldsTheKeyboardUntilEscapeClosesIt)
{
    openScanList();
    // Puts the keyboard on a known row, the one it must return to when the alert has closed.
    ASSERT_TRUE(tabTo(podsPro));
    app.delegate->alertManager().showBluetoothAlert(app.navigation());
    ASSERT_TRUE(showsText(QStringLiteral("Bluetooth is Off")));
    ASSERT_TRUE(processEventsUntil([&] { return focusedName() == QStringLiteral("Settings"); }));
    screenshot("keyboard-6-alert");

    QStringList reached;
    // Starting on "Settings", Tab wraps to "Cancel", goes on to "Settings" and wraps again. Three
    // presses thus show that the rows under the alert are out of reach.
    for (int i = 0; i < 3; ++i) {
        press(Qt::Key_Tab);
        reached.append(focusedName());
    }
    EXPECT_EQ(reached, (names({"Cancel", "Settings", "Cancel"})));

    press(Qt::Key_Escape);
    // The alert need not be gone as soon as the key has been handled, so its end is waited for
    // before the checks that follow.
    EXPECT_TRUE(processEventsUntil([&] { return app.navigation().alert() == nullptr; }));
    EXPECT_TRUE(app.urlOpener.opened.isEmpty()) << "Escape does not open the settings";
    EXPECT_TRUE(processEventsUntil([&] { return focusedName() == podsPro; }));
}

} // namespace
