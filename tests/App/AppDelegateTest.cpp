// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"
#include "BaseUi/NamedColors.h"
#include "BaseUi/NavigationStack.h"
#include "ConsoleCapture.h"
#include "Flows/Details/DetailsViewController.h"
#include "Flows/Map/MapsViewController.h"
#include "Flows/Scan/ScansViewController.h"
#include "Flows/TabBar/AppTabBarController.h"
#include "FolderSnapshot.h"
#include "Managers/BluetoothManager.h"
#include "Managers/DeviceRepository.h"
#include "Managers/NotificationManager.h"
#include "Managers/NotificationSaveDeviceManager.h"
#include "Managers/SafePlaces.h"
#include "Managers/SavedDevicesManager.h"
#include "Managers/SettingsKeys.h"
#include "TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using LifecycleState = AppDelegate::LifecycleState;

// Drives the application delegate against a simulated world: first the mapping from Qt's window
// and application states to a lifecycle state, then what moves between those states, a launch, an
// answered notification and an unusable store of saved devices do to the screens and managers. The
// radio, notifications and time are simulated, so the tests set the radio's state, advertise
// devices and advance the clock themselves before they look at a result. The notification tests
// share a fixture with two saved, watched devices, which must be set up before the launch.
struct LifecycleCase
{
    const char* label;
    Qt::ApplicationState application;
    QWindow::Visibility window;
    bool exposed;
    LifecycleState expected;
};

class Lifecycle : public ::testing::TestWithParam<LifecycleCase>
{};

TEST_P(Lifecycle, OnlyAWindowOutOfSightOrAHiddenApplicationIsInTheBackground)
{
    const LifecycleCase& c = GetParam();
    EXPECT_EQ(AppDelegate::lifecycleState(c.application, c.window, c.exposed), c.expected);
}

// No single input decides the outcome. "minimised" is still exposed and "unmapped, still windowed"
// is still active, yet both are in the background, while "focus lost" differs from "focused" only
// in the application state and is merely inactive.
INSTANTIATE_TEST_SUITE_P(
    States, Lifecycle,
    ::testing::Values(LifecycleCase{"focused", Qt::ApplicationActive, QWindow::Windowed, true,
                                    LifecycleState::active},
                      LifecycleCase{"full screen", Qt::ApplicationActive, QWindow::FullScreen, true,
                                    LifecycleState::active},
                      LifecycleCase{"focus lost", Qt::ApplicationInactive, QWindow::Windowed, true,
                                    LifecycleState::inactive},
                      LifecycleCase{"minimised", Qt::ApplicationInactive, QWindow::Minimized, true,
                                    LifecycleState::background},
                      LifecycleCase{"window hidden", Qt::ApplicationInactive, QWindow::Hidden,
                                    false, LifecycleState::background},
                      LifecycleCase{"unmapped, still windowed", Qt::ApplicationActive,
                                    QWindow::Windowed, false, LifecycleState::background},
                      LifecycleCase{"hidden by the system", Qt::ApplicationHidden,
                                    QWindow::Windowed, true, LifecycleState::background},
                      LifecycleCase{"suspended", Qt::ApplicationSuspended, QWindow::FullScreen,
                                    true, LifecycleState::background}),
    LabelName());

TEST(AppDelegate, GoingToTheBackgroundEmptiesTheScannerButLosingFocusDoesNot)
{
    AppFixture app;
    BluetoothManager& scanner = app.devices.bluetoothManager();
    app.world.setBluetoothState(RadioState::on);
    app.time.runDue();
    // Each number gives another UUID, so every call adds a different peripheral; the due work is
    // run so that the scanner has it before the next check.
    const auto hear = [&app](int n) {
        app.world.advertise(QUuid(static_cast<uint>(n), 1, 2, 3, 4, 5, 6, 7, 8, 9, 10),
                            QStringLiteral("Buds"), -60, PeripheralState::disconnected);
        app.time.runDue();
    };
    hear(1);
    app.delegate->setLifecycleState(LifecycleState::active);
    app.delegate->setLifecycleState(LifecycleState::inactive);
    // Device 1 survives the loss of focus, which shows that the empty list after the next step
    // comes from the background and not from an earlier state.
    EXPECT_EQ(scanner.peripherals().size(), 1);
    app.delegate->setLifecycleState(LifecycleState::background);
    EXPECT_TRUE(scanner.peripherals().isEmpty());

    // The first round passed through inactive; this one goes from active straight to the
    // background and must empty the list as well.
    hear(2);
    app.delegate->setLifecycleState(LifecycleState::active);
    app.delegate->setLifecycleState(LifecycleState::background);
    EXPECT_TRUE(scanner.peripherals().isEmpty());
    // Only a move into the background counts, not a call in another state.
    hear(3);
    app.delegate->setLifecycleState(LifecycleState::active);
    app.delegate->applicationDidEnterBackground();
    // One and not three: devices 1 and 2 went with the two moves above, and device 3 stays because
    // the delegate was active when called.
    EXPECT_EQ(scanner.peripherals().size(), 1);
}

TEST(AppDelegate, GoingToTheBackgroundDoesNotStartTheRadio)
{
    AppFixture app;
    app.world.setBluetoothState(RadioState::on);
    app.delegate->setLifecycleState(LifecycleState::active);
    app.delegate->setLifecycleState(LifecycleState::background);
    app.time.runDue();
    app.world.advertise(QUuid::createUuid(), QStringLiteral("Buds"), -60,
                        PeripheralState::disconnected);
    app.time.runDue();

    // Asked through the accessor that can answer null, as the point is that no manager has been
    // made. The test itself must not call bluetoothManager() before this.
    EXPECT_EQ(app.devices.existingBluetoothManager(), nullptr);
    // Nobody scans, so nobody asks strangers' devices to connect.
    EXPECT_TRUE(app.world.connectRequests().isEmpty());
}

TEST(AppDelegate, EveryActivationSetsUpTheAudioOutputForPlayback)
{
    AppFixture app;
    app.delegate->setLifecycleState(LifecycleState::active);
    app.delegate->setLifecycleState(LifecycleState::inactive);
    app.delegate->setLifecycleState(LifecycleState::active);
    // Three state changes but two activations: the step to inactive adds no request, and the
    // return to active counts again.
    EXPECT_EQ(app.audioSession.playbackRequests, 2);
}

TEST(AppDelegate, AnAudioOutputThatRefusesIsReportedAndIgnored)
{
    AppFixture app;
    app.audioSession.refuses = true;
    const ConsoleCapture console;
    app.delegate->setLifecycleState(LifecycleState::active);
    // The whole list is compared, so a second line written during the activation would fail the
    // test too.
    EXPECT_EQ(console.lines(),
              QStringList{QStringLiteral("Could not set up the audio output for playback")});
    EXPECT_EQ(app.delegate->currentLifecycleState(), LifecycleState::active);
}

TEST(AppDelegate, AnswersToNotificationsAreHeardOnlyWhileTheApplicationRuns)
{
    AppFixture app;
    const QString id = QStringLiteral("left-behind");
    // Before the launch there is no screen to change.
    emit app.notificationCenter.userResponded({id, {}});
    app.delegate->launch();
    // A tap on a notification of no device changes nothing in the application.
    emit app.notificationCenter.userResponded({id, {}});
    // No virtual time has passed since the launch, so the loading screen is still on top unless
    // the answer replaced it.
    EXPECT_NE(app.top<LoadingViewController>(), nullptr);

    // Gone, it hears nothing: the sanitizer would catch an answer sent to it.
    app.delegate.reset();
    emit app.notificationCenter.userResponded({id, {}});
}

TEST(AppDelegate, LaunchStylesEveryNavigationBar)
{
    AppFixture app;
    app.delegate->launch();
    const NavigationBarAppearance bar = app.navigation().barAppearance();
    // Colours are compared by their names in NamedColors, so a new shade for a name leaves this
    // test alone, while using another name for the bar breaks it.
    EXPECT_EQ(bar.backgroundColor, NamedColors::color(QStringLiteral("backgroundColor")));
    EXPECT_EQ(bar.titleColor, NamedColors::color(QStringLiteral("mainTextColor")));
    EXPECT_EQ(bar.tintColor, NamedColors::color(QStringLiteral("white")));
    EXPECT_EQ(bar.titleFont.pixelSize(), 20);
    EXPECT_EQ(bar.titleFont.weight(), QFont::DemiBold);
    EXPECT_FALSE(bar.hasShadow);
}

TEST(AppDelegate, LaunchFetchesTheRemoteRatingSwitchOnce)
{
    AppFixture app;
    app.remoteConfig.served.insert(QStringLiteral("rateUs"), QStringLiteral("1"));
    app.delegate->launch();
    // The repeated launch is deliberate: it must neither fetch again nor put a second screen on
    // the root stack, hence the counts of 1 below.
    app.delegate->launch();
    app.time.runDue();
    EXPECT_EQ(app.remoteConfig.fetches, 1);
    EXPECT_EQ(app.defaults.string(QStringLiteral("rateUs")), QStringLiteral("1"));
    EXPECT_EQ(app.rootStack().depth(), 1);
}

/// The window's answers to left-behind notifications, on the simulated application: two saved
/// and watched devices with their places, the onboarding done.
class NotificationAnswer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app.defaults.setBoolean(QString::fromLatin1(SettingsKeys::onboardingDone), true);
        app.world.setPositionsPermission(PositionsPermission::permitted);
        // The store is opened before a repository is made from it. A result that tests true ends
        // the set-up, and the test body is then not run.
        ASSERT_FALSE(app.devices.openStore());
        const std::unique_ptr<DeviceRepository> repository = app.devices.makeRepository();
        ASSERT_TRUE(repository->add(Device(numberedUuid(1), QStringLiteral("Pods"), {}, tower)));
        ASSERT_TRUE(repository->add(Device(numberedUuid(2), QStringLiteral("Keys"), {}, museum)));
        // Both devices are put on the notify list under the identifier made from their UUID, the
        // same numbered UUIDs they were saved with.
        for (const int n : {1, 2}) {
            app.devices.notifyLists().addNotify(
                NotificationSaveDeviceManager::identifier(numberedUuid(n)));
        }
    }

    /// Something is heard, so that the device list (with the saved devices) is published.
    void hearAStranger()
    {
        app.world.setBluetoothState(RadioState::on);
        // Number 99 matches neither saved device, so hearing it publishes the list without making
        // device 1 or 2 a heard one.
        app.world.advertise(numberedUuid(99), QStringLiteral("Stranger"), -70,
                            PeripheralState::disconnected);
        app.time.advance(1s);
    }

    /// The identifier of the left-behind notification the application sends for device `n`.
    QString alertFor(int n)
    {
        // A separate manager on the application's own notification centre sends the alert, so its
        // identifier has the form the application gives it. The name is "Keys" whatever `n` is;
        // only the UUID follows `n`.
        NotificationManager manager(app.notificationCenter);
        manager.sendNotification({.device = numberedUuid(n),
                                  .name = QStringLiteral("Keys"),
                                  .metres = 400,
                                  .unit = DistanceType::meter,
                                  .since = app.time.now()});
        app.time.advance(1s);
        // The newest delivery is the one just sent. constLast() needs a list that is not empty, so
        // the second above must pass first.
        return app.notificationCenter.delivered().constLast().identifier;
    }

    AppTabBarController* tabBar() { return app.top<AppTabBarController>(); }
    // The tab bar must be showing, because its pointer is used unchecked. An empty map stack, or a
    // first controller of another type, gives null.
    MapsViewController* map()
    {
        return qobject_cast<MapsViewController*>(
            tabBar()->stack(AppTabBarController::map)->controllers().value(0));
    }

    /// The map tab shows, with device 2 ("Keys") chosen in its list and pinned alone.
    void expectKeysChosenOnTheMap()
    {
        // A fatal assertion returns from this helper only; the test that called it carries on with
        // its next line.
        ASSERT_NE(tabBar(), nullptr);
        EXPECT_EQ(tabBar()->selectedIndex(), AppTabBarController::map);
        MapsViewController* screen = map();
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->isVisible());
        // Row 0 stands for every device, so device 2, the second one added, is row 2.
        EXPECT_EQ(screen->chooseDeviceList()->checkedRow(), 2);
        EXPECT_EQ(screen->deviceButtonTitle(), QStringLiteral("Keys"));
        ASSERT_EQ(screen->pins()->count(), 1);
        // The pin holds its UUID as text; parsing it makes the comparison independent of braces
        // and letter case.
        EXPECT_EQ(QUuid::fromString(screen->pins()->at(0).uuidString), numberedUuid(2));
    }

    const Location tower{48.8584, 2.2945};
    const Location museum{48.8606, 2.3376};
    AppFixture app;
};

TEST_F(NotificationAnswer, ATapShowsItsDeviceOnTheMapOverWhateverShows)
{
    app.launchAndWaitForLoading();
    hearAStranger();
    ASSERT_NE(tabBar(), nullptr);
    // The map with every device and a device's card over it.
    tabBar()->selectTab(AppTabBarController::map);
    map()->selectPin(numberedUuid(1).toString(QUuid::WithoutBraces));
    // Makes sure that the card really is presented, since otherwise finding none after the tap
    // would prove nothing.
    ASSERT_EQ(app.navigation().presentedControllers().size(), 1);

    // The empty second field is a tap on the notification itself; a chosen action puts its name
    // there, as "leave-it-here" does further down.
    app.notificationCenter.userResponded({alertFor(2), {}});
    EXPECT_TRUE(app.navigation().presentedControllers().isEmpty());
    expectKeysChosenOnTheMap();

    // From another tab too; the next visit to the map shows every device again.
    tabBar()->selectTab(AppTabBarController::scan);
    app.notificationCenter.userResponded({alertFor(2), {}});
    expectKeysChosenOnTheMap();
    tabBar()->selectTab(AppTabBarController::scan);
    tabBar()->selectTab(AppTabBarController::map);
    // The choice made by the tap lasts for one visit: back to row 0, with a pin for each of the
    // two saved devices.
    EXPECT_EQ(map()->chooseDeviceList()->checkedRow(), 0);
    EXPECT_EQ(map()->pins()->count(), 2);
}

TEST_F(NotificationAnswer, ATapWhileLoadingShowsTheMapOnceTheTabsAreThere)
{
    // As the window starts for a tap in the watcher: asked before the loading screen has gone
    // and before the radio has heard anything.
    app.delegate->launch();
    // Asked of the delegate directly, without a notification, while the loading screen shows and
    // there is no tab bar yet.
    app.delegate->showDeviceOnMap(numberedUuid(2));
    app.time.advance(LoadingViewController::delay);
    ASSERT_NE(tabBar(), nullptr);
    // The tabs exist now, but the radio has been silent and no device list has been published. The
    // request for device 2 has to outlast this gap too, not just the loading delay.
    hearAStranger();
    expectKeysChosenOnTheMap();
}

// The function is a plain pointer, so a case's lambda can capture nothing and has to build its
// identifier from the argument alone.
struct NoMapCase
{
    const char* label;
    /// The identifier of the notification tapped, given the one of device 2's alert.
    QString (*identifier)(const QString& keysAlert);
};

// NotificationAnswer already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class TapWithoutMap : public NotificationAnswer, public ::testing::WithParamInterface<NoMapCase>
{};

TEST_P(TapWithoutMap, LeavesTheWindowAsItIs)
{
    app.launchAndWaitForLoading();
    hearAStranger();
    app.notificationCenter.userResponded({GetParam().identifier(alertFor(2)), {}});
    ASSERT_NE(tabBar(), nullptr);
    // The test selects no tab itself, so the scan tab is simply the one shown after loading, and a
    // tap that was acted on would have moved to the map.
    EXPECT_EQ(tabBar()->selectedIndex(), AppTabBarController::scan);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TapWithoutMap,
    ::testing::Values(NoMapCase{"a device that is not saved",
                                [](const QString& keys) {
                                    // Works on a copy, as replace() changes the string in place.
                                    // Only the UUID is exchanged, from device 2 to the unsaved
                                    // device 3, and the rest of a real alert's identifier stays.
                                    // If the UUID were written in another form, nothing would be
                                    // replaced and the tap would open the map.
                                    return QString(keys).replace(
                                        numberedUuid(2).toString(QUuid::WithoutBraces),
                                        numberedUuid(3).toString(QUuid::WithoutBraces));
                                }},
                      NoMapCase{"a watch-paused notice",
                                [](const QString&) {
                                    // A bare random UUID names no saved device and has nothing in
                                    // common with the alert it is given.
                                    return QUuid::createUuid().toString(QUuid::WithoutBraces);
                                }}),
    LabelName());

TEST_F(NotificationAnswer, LeaveItHereOnTheNotificationMakesASafePlaceAtTheDevice)
{
    app.launchAndWaitForLoading();
    app.notificationCenter.userResponded({alertFor(2), QStringLiteral("leave-it-here")});
    const QList<SafePlace> places = app.devices.safePlaces().list();
    ASSERT_EQ(places.size(), 1);
    EXPECT_EQ(places[0].device, numberedUuid(2));
    // The centre is the place device 2 was saved with. The tolerance of 1e-9 degrees of latitude
    // is about a tenth of a millimetre, so it allows for rounding only.
    EXPECT_NEAR(places[0].centre.latitude, museum.latitude, 1e-9);
    EXPECT_NEAR(places[0].centre.longitude, museum.longitude, 1e-9);
    ASSERT_NE(tabBar(), nullptr);
    EXPECT_EQ(tabBar()->selectedIndex(), AppTabBarController::scan) << "an action shows nothing";
}

struct UnusableStoreCase
{
    const char* label;
    /// Puts something that is no store of saved devices at `path`.
    void (*arrange)(const QString& path);
    // A part of the alert's message, not all of it; the message must also hold the full path of
    // the store.
    const char* reason;
};

class UnusableStoreInTheWindow : public ::testing::TestWithParam<UnusableStoreCase>
{
protected:
    AppFixture app;
};

TEST_P(UnusableStoreInTheWindow, IsToldOfAndTheApplicationGoesOnWithoutSavedDevices)
{
    using namespace std::chrono_literals;
    const QString path = app.dataFolder.filePath(QStringLiteral("Wendlebrook.sqlite"));
    GetParam().arrange(path);
    // Taken after the unusable store is in place and before the launch, so it includes that store,
    // and whatever the application writes afterwards shows as a difference.
    const QMap<QString, QByteArray> before = snapshot(app.dataFolder.path());
    app.defaults.setBoolean(QString::fromLatin1(SettingsKeys::onboardingDone), true);
    app.launchAndWaitForLoading();

    const Alert* alert = app.navigation().currentAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title, QStringLiteral("Saved Devices Cannot Be Opened"));
    EXPECT_TRUE(alert->message.contains(path)) << alert->message.toStdString();
    EXPECT_TRUE(alert->message.contains(QString::fromLatin1(GetParam().reason)))
        << alert->message.toStdString();
    // Action 0 closes the alert. The rest of the test then uses the screens as a user would after
    // reading it.
    app.navigation().chooseAlertAction(0);
    EXPECT_EQ(app.navigation().currentAlert(), nullptr);

    // Devices are heard and followed; saving one changes nothing and says so on the button.
    auto* tabBar = app.top<AppTabBarController>();
    ASSERT_NE(tabBar, nullptr);
    NavigationStack* stack = tabBar->stack(AppTabBarController::scan);
    auto* scans = qobject_cast<ScansViewController*>(stack->topController());
    ASSERT_NE(scans, nullptr);
    app.world.setBluetoothState(RadioState::on);
    app.time.runDue();
    app.world.advertise(numberedUuid(1), QStringLiteral("Buds"), -60,
                        PeripheralState::disconnected);
    app.time.advance(1s);
    // "Buds" is the only device heard and none is saved, so it is the first of the other devices.
    scans->selectOtherDevice(0);
    auto* details = qobject_cast<DetailsViewController*>(stack->topController());
    ASSERT_NE(details, nullptr);
    app.time.runDue();
    details->favouritesTapped();
    // Both the button and the manager are asked, so a star that lights up without a saved device
    // behind it would be noticed.
    EXPECT_FALSE(details->isFavourite());
    EXPECT_FALSE(app.devices.savedDevices().isSaved(numberedUuid(1)));
    // Gives work that was put off time to run, so that a late write would still be caught by the
    // comparison below.
    app.time.advance(5s);

    // The folder as a whole has to match: the unusable store is neither repaired nor replaced, and
    // no new file appears beside it.
    EXPECT_EQ(snapshot(app.dataFolder.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, UnusableStoreInTheWindow,
    ::testing::Values(UnusableStoreCase{"not a database",
                                        [](const QString& path) {
                                            QFile file(path);
                                            // A failed assertion leaves only this lambda, and the
                                            // test goes on. The file is closed by its destructor
                                            // on return, so the text is on disk before the
                                            // snapshot.
                                            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                                            file.write("Milk, eggs, batteries for the tag.\n");
                                        },
                                        "not a database"},
                      UnusableStoreCase{"a folder of that name",
                                        [](const QString& path) {
                                            // A folder cannot be opened as a database file. The
                                            // note inside gives it content that would be lost if
                                            // the folder were cleared or replaced.
                                            ASSERT_TRUE(QDir().mkdir(path));
                                            QFile note(path + QStringLiteral("/keep.txt"));
                                            ASSERT_TRUE(note.open(QIODevice::WriteOnly));
                                            note.write("kept");
                                        },
                                        "unable to open"}),
    LabelName());

} // namespace
