// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Flows/Details/DetailsViewController.h"

#include "AppFixture.h"
#include "BaseUi/BarButtonItem.h"
#include "Flows/Scan/ScansViewController.h"
#include "Flows/TabBar/AppTabBarController.h"
#include "Managers/DeviceRepository.h"
#include "Managers/NotificationSaveDeviceManager.h"
#include "Managers/SettingsKeys.h"
#include "Platform/Simulated/InMemoryAudioOutputUnit.h"
#include "TestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

QString key(const char* name)
{
    return QString::fromLatin1(name);
}

// A signal strength with the text and the circle scale that the find screen must show for it.
struct SignalCase
{
    const char* label;
    int rssi;
    const char* text;
    double scale;
};

class SignalLevels : public ::testing::TestWithParam<SignalCase>
{};

TEST_P(SignalLevels, EachBoundaryFallsOnItsSide)
{
    // The scale is a computed fraction and is compared with a tolerance; the text has to match
    // exactly.
    const SignalLevel level = FindRules::signalLevel(GetParam().rssi);
    EXPECT_EQ(level.text, QString::fromLatin1(GetParam().text));
    EXPECT_NEAR(level.circleScale, GetParam().scale, 1e-9);
}

// The scales fit 0.32 + 0.63 × share: 50% gives 0.635 and 90% gives 0.887. A step is 5 dB wide, so
// -94 to -90 is 10% and -89 starts 20%. Strengths above 90, 127 among them, fall back to 0% and do
// not count as a very strong signal.
INSTANTIATE_TEST_SUITE_P(Boundaries, SignalLevels,
                         ::testing::Values(SignalCase{"below the range", -101, "0%", 0.32},
                                           SignalCase{"weakest", -100, "0%", 0.32},
                                           SignalCase{"last of nothing", -95, "0%", 0.32},
                                           SignalCase{"first tenth", -94, "10%", 0.383},
                                           SignalCase{"last tenth", -90, "10%", 0.383},
                                           SignalCase{"two tenths", -89, "20%", 0.446},
                                           SignalCase{"middle", -72, "50%", 0.635},
                                           SignalCase{"last of nine tenths", -50, "90%", 0.887},
                                           SignalCase{"full", -49, "100%", 0.95},
                                           SignalCase{"positive", 0, "100%", 0.95},
                                           SignalCase{"top of the range", 90, "100%", 0.95},
                                           SignalCase{"above the range", 91, "0%", 0.32},
                                           SignalCase{"no strength available", 127, "0%", 0.32}),
                         LabelName());

// Both the name and the answer can be missing: a device without a name gives no answer at all,
// which differs from the plain no for an empty name.
struct SoundNameCase
{
    const char* label;
    std::optional<const char*> name;
    std::optional<bool> offered;
};

class SoundNames : public ::testing::TestWithParam<SoundNameCase>
{};

TEST_P(SoundNames, OnlyNamesOfHeadphonesAndSpeakersOfferTheSound)
{
    // The optional C string is turned into an optional QString, so that a missing name reaches the
    // rule as missing and not as empty text.
    const std::optional<QString> name =
        GetParam().name ? std::optional(QString::fromUtf8(*GetParam().name)) : std::nullopt;
    EXPECT_EQ(FindRules::offersFindSound(name), GetParam().offered);
}

// The match minds upper and lower case, as "AirPods" passes and "my pod" does not. "Nothing" on
// its own is not enough either; it takes "Nothing Ear".
INSTANTIATE_TEST_SUITE_P(Names, SoundNames,
                         ::testing::Values(SoundNameCase{"Pod", "Alex's AirPods Pro", true},
                                           SoundNameCase{"pod in lower case", "my pod", false},
                                           SoundNameCase{"Nothing alone", "Nothing Phone", false},
                                           SoundNameCase{"Nothing Ear", "Nothing Ear (2)", true},
                                           SoundNameCase{"speaker brand", "JBL Flip 6", true},
                                           SoundNameCase{"headphones", "WH-1000XM4 headphones",
                                                         true},
                                           SoundNameCase{"Technics", "Technics EAH-AZ80", true},
                                           SoundNameCase{"a watch", "Galaxy Watch", false},
                                           SoundNameCase{"empty", "", false},
                                           SoundNameCase{"no name", std::nullopt, std::nullopt}),
                         LabelName());

/// The find screen opened from a row of the scan tab, on the simulated radio.
class FindScreen : public ::testing::Test
{
protected:
    // The settings and the audio outputs are in place before the launch. The radio is switched on
    // last, when the scan screen is already there, and the work this makes due is run before the
    // test body starts. A failed ASSERT here keeps that body from running.
    void SetUp() override
    {
        app.defaults.setBoolean(key(SettingsKeys::onboardingDone), true);
        // The second output bears the name of the device in the sound test, which expects the
        // playback to go there.
        app.audioSession.outputs = {QStringLiteral("Built-in Audio"), QStringLiteral("Pods Pro")};
        app.launchAndWaitForLoading();
        app.delegate->setLifecycleState(AppDelegate::LifecycleState::active);
        tabBar = app.top<AppTabBarController>();
        ASSERT_NE(tabBar, nullptr);
        stack = tabBar->stack(AppTabBarController::scan);
        scans = qobject_cast<ScansViewController*>(stack->topController());
        ASSERT_NE(scans, nullptr);
        app.world.setBluetoothState(RadioState::on);
        app.time.runDue();
    }

    // The device is stored through a repository made for this one call and not through a screen,
    // which lets a test change the store behind an open screen's back. A failed ASSERT ends only
    // this helper, not the calling test.
    void save(int n, const QString& name)
    {
        ASSERT_TRUE(app.devices.makeRepository()->add(Device(numberedUuid(n), name)));
    }

    // Time is virtual, so the wait costs nothing. The default second is long enough for the
    // percentage to follow the new signal; tests that need several advertisements close together
    // pass a shorter wait.
    void hear(int n, const QString& name, int rssi, std::chrono::milliseconds wait = 1s)
    {
        app.world.advertise(numberedUuid(n), name, rssi, PeripheralState::disconnected);
        app.time.advance(wait);
    }

    // The answer comes from the store itself, so it can be compared with what the screen believes.
    bool isSaved(int n)
    {
        const QList<DevicePtr> saved = app.devices.makeRepository()->fetchAll();
        return std::any_of(saved.cbegin(), saved.cend(),
                           [n](const DevicePtr& device) { return device->id == numberedUuid(n); });
    }

    /// Taps the first row of the other devices, or of the saved ones.
    DetailsViewController* openRow(bool saved = false)
    {
        if (saved) {
            scans->selectMyDevice(0);
        } else {
            scans->selectOtherDevice(0);
        }
        // The cast gives null when the tap has not brought up a find screen, so callers check the
        // result before using it.
        auto* details = qobject_cast<DetailsViewController*>(stack->topController());
        if (details) {
            app.time.runDue();
        }
        return details;
    }

    // The tests do not touch the pointer again after this call; each visit gets its controller
    // from a new openRow.
    void goBack(DetailsViewController* details)
    {
        details->backTapped();
        app.time.runDue();
    }

    // Null while no alert is shown. Ask again after each step, since choosing an action can close
    // the alert or bring up another.
    const Alert* alert() { return app.navigation().currentAlert(); }

    AppFixture app;
    // SetUp fills these three pointers from the running app; the fixture uses them but does not
    // delete them.
    AppTabBarController* tabBar = nullptr;
    NavigationStack* stack = nullptr;
    ScansViewController* scans = nullptr;
};

TEST_F(FindScreen, ARowOpensTheFindScreenForItsDeviceWithItsSavedFlag)
{
    // Device 7 is saved but never heard, so it has a row among the saved devices while device 1
    // takes the first row of the others.
    save(7, QStringLiteral("Keys"));
    hear(1, QStringLiteral("Speaker"), -70);

    DetailsViewController* other = openRow();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->title(), QStringLiteral("Speaker"));
    EXPECT_FALSE(other->isFavourite());
    EXPECT_TRUE(other->hidesTabBar());
    EXPECT_TRUE(other->isVisible());
    EXPECT_FALSE(scans->isVisible());
    goBack(other);
    EXPECT_EQ(stack->topController(), scans);
    EXPECT_TRUE(scans->isVisible());

    hear(1, QStringLiteral("Speaker"), -70);
    DetailsViewController* mine = openRow(true);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->title(), QStringLiteral("Keys"));
    // The saved flag shows in two places, the controller's own state and the selected button in
    // the bar.
    EXPECT_TRUE(mine->isFavourite());
    EXPECT_TRUE(mine->rightBarButtonItem()->isSelected());
}

TEST_F(FindScreen, TheCircleFollowsTheDevicesSignalAndKeepsItWithoutOne)
{
    hear(1, QStringLiteral("Buds"), -70);
    // The stronger device is heard second and still does not take the first row, so openRow opens
    // the screen of Buds.
    hear(2, QStringLiteral("Watch"), -40);
    DetailsViewController* details = openRow();
    ASSERT_NE(details, nullptr);
    // The -70 heard before the screen opened is not taken over, as it would show 50%. The circle
    // starts at its initial size and waits for the next signal.
    EXPECT_EQ(details->signalText(), QStringLiteral("0%"));
    EXPECT_NEAR(details->circleScale(), FindRules::initialCircleScale, 1e-9);

    hear(1, QStringLiteral("Buds"), -60);
    // -60 falls in the step from -64 to -60, which is 70%.
    EXPECT_EQ(details->signalText(), QStringLiteral("70%"));
    // Another device's signal is not this one's.
    hear(2, QStringLiteral("Watch"), -45);
    EXPECT_EQ(details->signalText(), QStringLiteral("70%"));
    hear(1, QStringLiteral("Buds"), -48);
    EXPECT_EQ(details->signalText(), QStringLiteral("100%"));
    EXPECT_NEAR(details->circleScale(), 0.95, 1e-9);
}

TEST_F(FindScreen, TheAnimationPlaysOnlyWhileTheScreenCanBeSeen)
{
    hear(1, QStringLiteral("Buds"), -70);
    DetailsViewController* details = openRow();
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(details->isAnimationPlaying());

    details->infoTapped();
    // The find screen is still on its stack here and is merely covered, so the animation has to
    // follow what can be seen, not whether the controller exists.
    ASSERT_EQ(app.navigation().presentedControllers().size(), 1);
    EXPECT_FALSE(details->isAnimationPlaying()) << "covered by the device's settings";
    app.navigation().dismiss(false);
    EXPECT_TRUE(details->isAnimationPlaying());

    app.delegate->setLifecycleState(AppDelegate::LifecycleState::background);
    EXPECT_FALSE(app.navigation().windowShown());
    EXPECT_FALSE(details->isAnimationPlaying()) << "the window is out of sight";
    app.delegate->setLifecycleState(AppDelegate::LifecycleState::active);
    EXPECT_TRUE(details->isAnimationPlaying());
}

TEST_F(FindScreen, FavouritesFollowTheStoreNotTheButton)
{
    hear(1, QStringLiteral("Buds"), -60);
    DetailsViewController* details = openRow();
    ASSERT_NE(details, nullptr);

    // The first tap saves and the next one removes, both at once, without any virtual time
    // passing.
    details->favouritesTapped();
    EXPECT_TRUE(details->isFavourite());
    EXPECT_TRUE(isSaved(1));

    // Saved elsewhere meanwhile: the screen thinks it unsaved, the tap still removes it.
    details->favouritesTapped();
    ASSERT_FALSE(isSaved(1));
    save(1, QStringLiteral("Buds"));
    // The screen's flag flips from false to true, while the store, which already holds the device,
    // drops it. The two end up opposite.
    details->favouritesTapped();
    EXPECT_TRUE(details->isFavourite());
    EXPECT_FALSE(isSaved(1));
}

TEST_F(FindScreen, UnsavingForgetsTheDevicesLossAlerts)
{
    save(7, QStringLiteral("Keys"));
    const QString id = NotificationSaveDeviceManager::identifier(numberedUuid(7));
    // The device is put on both lists, the one for alerts to give and the one for alerts sent, so
    // that clearing just one of them would fail the test.
    app.devices.notifyLists().addNotify(id);
    app.devices.notifyLists().addSent(id);
    hear(1, QStringLiteral("Speaker"), -70);
    // Device 7 has not been heard in this test, so removing it must work for a device that is out
    // of reach.
    DetailsViewController* details = openRow(true);
    ASSERT_NE(details, nullptr);

    details->favouritesTapped();
    EXPECT_FALSE(details->isFavourite());
    EXPECT_FALSE(isSaved(7));
    EXPECT_FALSE(app.devices.notifyLists().notifyList().contains(id));
    EXPECT_FALSE(app.devices.notifyLists().sentList().contains(id));
}

TEST_F(FindScreen, FoundAsksForARatingAtTheFirstTapOfEachVisitUntilAVisitHadTwo)
{
    hear(1, QStringLiteral("Buds"), -60);
    DetailsViewController* first = openRow();
    ASSERT_NE(first, nullptr);
    // The request for a rating goes out directly, without an alert before it, and shows up once
    // the due work has run.
    first->foundTapped();
    app.time.runDue();
    EXPECT_EQ(app.urlOpener.reviewRequests.size(), 1);
    EXPECT_EQ(alert(), nullptr);
    goBack(first);

    // One tap in the last visit: this visit asks again, then its second tap is thanked.
    hear(1, QStringLiteral("Buds"), -60);
    DetailsViewController* second = openRow();
    ASSERT_NE(second, nullptr);
    second->foundTapped();
    app.time.runDue();
    EXPECT_EQ(app.urlOpener.reviewRequests.size(), 2);
    // The second tap of the same visit leaves the number of requests alone and brings up the alert
    // instead.
    second->foundTapped();
    app.time.runDue();
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->title, QStringLiteral("\U0001F642\U0001F44D"));
    app.navigation().chooseAlertAction(0);
    goBack(second);

    hear(1, QStringLiteral("Buds"), -60);
    DetailsViewController* third = openRow();
    ASSERT_NE(third, nullptr);
    // The visit before had two taps, so even the first tap here is thanked and the count of
    // requests stays at 2. The taps are thus remembered beyond the controller that took them.
    third->foundTapped();
    app.time.runDue();
    EXPECT_EQ(app.urlOpener.reviewRequests.size(), 2);
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->title, QStringLiteral("\U0001F642\U0001F44D"));
}

TEST_F(FindScreen, TheRatingQuestionWhenSwitchedOnAndNoPromptOutOfTheForeground)
{
    // With this setting at "1" the tap brings up a question first, and the request for a rating
    // follows only after its first action is chosen.
    app.defaults.setString(key(SettingsKeys::rateUs), QStringLiteral("1"));
    hear(1, QStringLiteral("Buds"), -60);
    DetailsViewController* asking = openRow();
    ASSERT_NE(asking, nullptr);
    asking->foundTapped();
    app.time.runDue();
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->title, QStringLiteral("Do You Like Wendlebrook?"));
    app.navigation().chooseAlertAction(0);
    app.time.runDue();
    EXPECT_EQ(app.urlOpener.reviewRequests.size(), 1);
    goBack(asking);

    // Both keys are removed so that the next tap would count as a first one and ask directly. An
    // unchanged number of requests is then due to the inactive state alone.
    app.defaults.remove(key(SettingsKeys::rateUs));
    app.defaults.remove(key(SettingsKeys::foundClickCount));
    hear(1, QStringLiteral("Buds"), -60);
    DetailsViewController* hidden = openRow();
    ASSERT_NE(hidden, nullptr);
    // The app goes inactive after the screen has opened, so only the tap itself happens out of the
    // foreground.
    app.delegate->setLifecycleState(AppDelegate::LifecycleState::inactive);
    hidden->foundTapped();
    app.time.runDue();
    EXPECT_EQ(app.urlOpener.reviewRequests.size(), 1);
    EXPECT_EQ(alert(), nullptr);
}

TEST_F(FindScreen, TheSoundPlaysThroughTheDeviceAfterTheWarningAndStopsOnEveryWayOut)
{
    hear(1, QStringLiteral("Pods Pro"), -60);
    DetailsViewController* details = openRow();
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(details->isSoundOffered());

    // The button turns on at once, but no player is opened until the warning has been accepted
    // with its first action.
    details->soundTapped();
    EXPECT_TRUE(details->isSoundOn());
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->title, QStringLiteral("High volume warning"));
    EXPECT_TRUE(app.audioPlayers.opened.empty());
    app.navigation().chooseAlertAction(0);
    ASSERT_EQ(app.audioPlayers.opened.size(), 1u);
    EXPECT_TRUE(app.audioPlayers.opened.back()->playing);
    // The output is chosen by the device's name, which SetUp listed among the audio outputs.
    EXPECT_EQ(app.audioPlayers.opened.back()->output, QStringLiteral("Pods Pro"));
    EXPECT_EQ(app.audioPlayers.opened.back()->loops, AudioFilePlayer::untilStopped);

    // "I found it!" stops it.
    details->foundTapped();
    EXPECT_FALSE(app.audioPlayers.opened.front()->playing);

    // Cancel leaves the button on and silent; the next tap turns it off.
    details->soundTapped();
    // Finding the device silenced the playback but left the button on, so this tap turns it off
    // and does not start the sound again.
    EXPECT_FALSE(details->isSoundOn());
    details->soundTapped();
    app.time.runDue();
    // The earlier tap on "found" may have an alert of its own waiting in front. The loop closes
    // such alerts until the warning is on top, and it also ends when none is left, which the
    // ASSERT then reports.
    while (alert() && alert()->title != QStringLiteral("High volume warning")) {
        app.navigation().chooseAlertAction(0);
    }
    ASSERT_NE(alert(), nullptr);
    app.navigation().chooseAlertAction(1);
    EXPECT_TRUE(details->isSoundOn());
    // Each player opened so far is checked, not just the newest, so an older one left playing
    // would be noticed.
    EXPECT_TRUE(std::none_of(app.audioPlayers.opened.cbegin(), app.audioPlayers.opened.cend(),
                             [](const auto& playback) { return playback->playing; }));
    details->soundTapped();
    EXPECT_FALSE(details->isSoundOn());

    // Leaving the screen silences it.
    details->soundTapped();
    // The warning appears each time the sound is turned on, so it has to be accepted again before
    // the new player starts.
    app.navigation().chooseAlertAction(0);
    ASSERT_TRUE(app.audioPlayers.opened.back()->playing);
    goBack(details);
    EXPECT_TRUE(std::none_of(app.audioPlayers.opened.cbegin(), app.audioPlayers.opened.cend(),
                             [](const auto& playback) { return playback->playing; }));
}

TEST_F(FindScreen, TheSoundIsOfferedOnlyForHeadphonesAndSpeakers)
{
    hear(1, QStringLiteral("Galaxy Watch"), -60);
    DetailsViewController* details = openRow();
    ASSERT_NE(details, nullptr);
    EXPECT_FALSE(details->isSoundOffered());
}

TEST_F(FindScreen, BackAndTheLeftEdgeSwipeGoBack)
{
    hear(1, QStringLiteral("Buds"), -60);
    DetailsViewController* details = openRow();
    ASSERT_NE(details, nullptr);
    // The bar button and the swipe further down must both lead back to the scan screen, and the
    // stack changes at once, before any due work is run.
    details->leftBarButtonItem()->trigger();
    EXPECT_EQ(stack->topController(), scans);
    EXPECT_TRUE(scans->isVisible());
    app.time.runDue();

    hear(1, QStringLiteral("Buds"), -60);
    details = openRow();
    ASSERT_NE(details, nullptr);
    details->leftEdgeSwipeEnded();
    EXPECT_EQ(stack->topController(), scans);
}

TEST_F(FindScreen, EveryAdvertisementReachesTheGuideWhileThePercentageShowsTheLatestList)
{
    hear(1, QStringLiteral("Buds"), -80);
    hear(2, QStringLiteral("Watch"), -40);
    DetailsViewController* details = openRow();
    ASSERT_NE(details, nullptr);
    ASSERT_EQ(details->title(), QStringLiteral("Buds"));

    // Ten advertisements in one second, another device's among them.
    for (int i = 0; i < 10; ++i) {
        hear(1, QStringLiteral("Buds"), -80 + i, 50ms);
        hear(2, QStringLiteral("Watch"), -40, 50ms);
    }
    const std::deque<SignalSample>& history = details->guide()->follower().history();
    // Ten samples, not eleven: the one heard before the screen opened is missing, and so are those
    // of the other device.
    ASSERT_EQ(history.size(), 10u);
    EXPECT_EQ(history.front().rssi, -80);
    EXPECT_EQ(history.back().rssi, -71);
    EXPECT_EQ(details->guide()->follower().latest(), -71);
    ASSERT_TRUE(details->guide()->follower().smoothed());
    // The smoothed value trails a rising signal, so it must lie strictly between the first and the
    // latest sample. The ASSERT above has to come first, because the value may be absent.
    EXPECT_GT(*details->guide()->follower().smoothed(), -80);
    EXPECT_LT(*details->guide()->follower().smoothed(), -71);
    // The percentage is the latest list's, as before.
    app.time.advance(1s);
    // The latest strength, -71, belongs to the step from -74 to -70.
    EXPECT_EQ(details->signalText(), QStringLiteral("50%"));
    // A second of signal is too little to tell a walk from standing still.
    EXPECT_EQ(details->guide()->trendText(), QStringLiteral("Keep walking"));
}

TEST_F(FindScreen, TheTrendSaysWarmerOnAWalkTowardsTheDevice)
{
    hear(1, QStringLiteral("Buds"), -90);
    DetailsViewController* details = openRow();
    ASSERT_NE(details, nullptr);
    QSignalSpy changes(details->guide(), &SignalGuide::changed);
    // Two dB a second nearer, ten advertisements a second.
    for (int i = 0; i < 100; ++i) {
        // The whole-number division raises the signal by 1 dB after each five advertisements, from
        // -90 to -71 over ten seconds.
        hear(1, QStringLiteral("Buds"), -90 + i / 5, 100ms);
    }
    // Each advertisement has to be announced at least once; further changes in between are
    // allowed.
    EXPECT_GE(changes.count(), 100);
    EXPECT_EQ(details->guide()->trend(), SignalGuide::Trend::Warmer);
    EXPECT_EQ(details->guide()->trendText(), QStringLiteral("Warmer"));
    // A silent device is no longer judged.
    app.time.advance(6s);
    EXPECT_EQ(details->guide()->trend(), SignalGuide::Trend::HoldStill);
}

TEST_F(FindScreen, BeepsAreOffUntilAskedForRememberedAndStopWithTheScreenOrASilence)
{
    hear(1, QStringLiteral("Buds"), -60);
    DetailsViewController* details = openRow();
    ASSERT_NE(details, nullptr);
    EXPECT_FALSE(details->isBeepsOn());
    hear(1, QStringLiteral("Buds"), -60, 100ms);
    EXPECT_FALSE(details->isBeeping());
    // No audio unit is even created while the beeps are off.
    EXPECT_EQ(app.audioUnits.last(), nullptr);

    details->beepsTapped();
    EXPECT_TRUE(details->isBeepsOn());
    EXPECT_TRUE(app.defaults.boolean(key(SettingsKeys::proximityBeeps)));
    // The signal heard before the tap is still recent enough, so beeping starts without waiting
    // for another advertisement.
    EXPECT_TRUE(details->isBeeping());
    ASSERT_NE(app.audioUnits.last(), nullptr);
    EXPECT_TRUE(app.audioUnits.last()->running);
    const std::vector<std::int16_t> beep = app.audioUnits.render(256);
    EXPECT_TRUE(std::any_of(beep.cbegin(), beep.cend(), [](std::int16_t s) { return s != 0; }));

    // More than five seconds without a word from the device: silence.
    app.time.advance(6s);
    EXPECT_FALSE(details->isBeeping());
    EXPECT_FALSE(app.audioUnits.last()->running);
    hear(1, QStringLiteral("Buds"), -60, 100ms);
    // The silence stopped the sound but not the wish for it: a new advertisement brings the beeps
    // back without a tap.
    EXPECT_TRUE(details->isBeeping());

    // Leaving stops them; the next visit starts with them on.
    goBack(details);
    EXPECT_FALSE(app.audioUnits.last()->running);
    hear(1, QStringLiteral("Buds"), -60);
    DetailsViewController* again = openRow();
    ASSERT_NE(again, nullptr);
    // A new controller reads the choice from the settings, yet it beeps only once the device has
    // been heard again, which is why an advertisement comes before the next check.
    EXPECT_TRUE(again->isBeepsOn());
    hear(1, QStringLiteral("Buds"), -60, 100ms);
    EXPECT_TRUE(again->isBeeping());
    again->beepsTapped();
    EXPECT_FALSE(again->isBeeping());
    EXPECT_FALSE(app.defaults.boolean(key(SettingsKeys::proximityBeeps)));
}

// A signal strength in dBm and the pause between beeps expected for it.
struct IntervalCase
{
    const char* label;
    double dbm;
    std::chrono::milliseconds interval;
};

class BeepIntervals : public ::testing::TestWithParam<IntervalCase>
{};

TEST_P(BeepIntervals, FallFromFarToNear)
{
    EXPECT_EQ(ProximityBeeper::interval(GetParam().dbm), GetParam().interval);
}

// Beyond -95 and -50 the pause stays at its limits. In between it shrinks by an equal factor per
// dB, not by equal steps: half way it is the square root of 1500 × 150, about 474 ms, where a
// straight line would give 825.
INSTANTIATE_TEST_SUITE_P(Signals, BeepIntervals,
                         ::testing::Values(IntervalCase{"out of reach", -120, 1500ms},
                                           IntervalCase{"far", -95, 1500ms},
                                           IntervalCase{"half way", -72.5, 474ms},
                                           IntervalCase{"next to it", -50, 150ms},
                                           IntervalCase{"on top of it", -20, 150ms}),
                         LabelName());

/// Whether the unit plays sound in its next few milliseconds.
bool sounds(const InMemoryAudioOutputUnitFactory& units)
{
    // Rendering uses the samples up, so each call also moves the playback on by 64 samples. One
    // sample other than zero is enough to count as sound.
    const std::vector<std::int16_t> samples = units.render(64);
    return std::any_of(samples.cbegin(), samples.cend(), [](std::int16_t s) { return s != 0; });
}

TEST(ProximityBeeper, BeepsAtThePaceOfTheSignalAsItIsAtEachBeep)
{
    VirtualTime time;
    InMemoryAudioSession session;
    InMemoryAudioOutputUnitFactory units(session);
    // The beeper is declared last and therefore destroyed first, while the clock and the factory
    // it was given still exist.
    ProximityBeeper beeper(units, time);
    // A signal alone starts nothing; beeping takes both a signal and being turned on, and the
    // first beep then comes at once.
    beeper.setSignal(-50);
    EXPECT_FALSE(beeper.isBeeping()) << "off until turned on";
    beeper.setOn(true);
    ASSERT_TRUE(beeper.isBeeping());

    // A beep, silence after it, and the next one a near interval later.
    EXPECT_TRUE(sounds(units));
    // This drains the rest of the beep but leaves the virtual clock where it is, so the next beep
    // can come only from advancing the time.
    units.render(44100);
    EXPECT_FALSE(sounds(units));
    // Stopping 1 ms short and then adding that millisecond pins the beep to the exact interval.
    time.advance(ProximityBeeper::nearInterval - 1ms);
    EXPECT_FALSE(sounds(units));
    time.advance(1ms);
    EXPECT_TRUE(sounds(units));

    // Far away: the beep after next waits the far interval.
    beeper.setSignal(-95);
    units.render(44100);
    time.advance(ProximityBeeper::nearInterval);
    EXPECT_TRUE(sounds(units));
    units.render(44100);
    time.advance(ProximityBeeper::farInterval - 1ms);
    EXPECT_FALSE(sounds(units));
    time.advance(1ms);
    EXPECT_TRUE(sounds(units));

    // Without a signal it stops, and no beep scheduled before comes late.
    beeper.setSignal(std::nullopt);
    EXPECT_FALSE(beeper.isBeeping());
    EXPECT_FALSE(units.last()->running);
    // Five seconds is more than three times the longest pause of 1500 ms, so a beep left over from
    // before would have restarted the unit by now.
    time.advance(5s);
    EXPECT_FALSE(units.last()->running);
}

TEST(ProximityBeeper, AnOutputThatCannotStartLeavesItQuiet)
{
    VirtualTime time;
    InMemoryAudioSession session;
    InMemoryAudioOutputUnitFactory units(session);
    // With this error set no unit can be created, so turning on ends with the beeper quiet and the
    // list of created units empty.
    units.createError = QStringLiteral("no sound server");
    ProximityBeeper beeper(units, time);
    beeper.setSignal(-60);
    beeper.setOn(true);
    EXPECT_FALSE(beeper.isBeeping());
    EXPECT_EQ(units.created.size(), 0u);
    // Not tried again at every advertisement, but when turned on again.
    units.createError.clear();
    // The output would work by now, so staying quiet shows that a new signal alone makes no
    // further attempt.
    beeper.setSignal(-61);
    EXPECT_FALSE(beeper.isBeeping());
    // Turning off and on again makes the new attempt, and the signal given before is still there
    // to start the beeps at once.
    beeper.setOn(false);
    beeper.setOn(true);
    EXPECT_TRUE(beeper.isBeeping());
}

} // namespace
