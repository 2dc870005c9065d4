#include "AppFixture.h"
#include "BaseUi/NamedColors.h"
#include "BaseUi/NavigationStack.h"
#include "ConsoleCapture.h"
#include "Flows/Details/DetailsViewController.h"
#include "Flows/Scan/ScansViewController.h"
#include "Flows/TabBar/AppTabBarController.h"
#include "FolderSnapshot.h"
#include "Managers/BluetoothManager.h"
#include "Managers/SavedDevicesManager.h"
#include "Managers/SettingsKeys.h"
#include "TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>

#include <gtest/gtest.h>

namespace {

using LifecycleState = AppDelegate::LifecycleState;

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
    app.world.setBluetoothState(CentralManagerState::poweredOn);
    app.time.runDue();
    const auto hear = [&app](int n) {
        app.world.advertise(QUuid(static_cast<uint>(n), 1, 2, 3, 4, 5, 6, 7, 8, 9, 10),
                            QStringLiteral("Buds"), -60, PeripheralState::disconnected);
        app.time.runDue();
    };
    hear(1);
    app.delegate->setLifecycleState(LifecycleState::active);
    app.delegate->setLifecycleState(LifecycleState::inactive);
    EXPECT_EQ(scanner.peripherals().size(), 1);
    app.delegate->setLifecycleState(LifecycleState::background);
    EXPECT_TRUE(scanner.peripherals().isEmpty());

    hear(2);
    app.delegate->setLifecycleState(LifecycleState::active);
    app.delegate->setLifecycleState(LifecycleState::background);
    EXPECT_TRUE(scanner.peripherals().isEmpty());
    // Only a move into the background counts, not a call in another state.
    hear(3);
    app.delegate->setLifecycleState(LifecycleState::active);
    app.delegate->applicationDidEnterBackground();
    EXPECT_EQ(scanner.peripherals().size(), 1);
}

TEST(AppDelegate, GoingToTheBackgroundDoesNotStartTheRadio)
{
    AppFixture app;
    app.world.setBluetoothState(CentralManagerState::poweredOn);
    app.delegate->setLifecycleState(LifecycleState::active);
    app.delegate->setLifecycleState(LifecycleState::background);
    app.time.runDue();
    app.world.advertise(QUuid::createUuid(), QStringLiteral("Buds"), -60,
                        PeripheralState::disconnected);
    app.time.runDue();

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
    EXPECT_EQ(app.audioSession.playbackRequests, 2);
}

TEST(AppDelegate, AnAudioOutputThatRefusesIsReportedAndIgnored)
{
    AppFixture app;
    app.audioSession.refuses = true;
    const ConsoleCapture console;
    app.delegate->setLifecycleState(LifecycleState::active);
    EXPECT_EQ(console.lines(),
              QStringList{QStringLiteral("Could not set up the audio output for playback")});
    EXPECT_EQ(app.delegate->currentLifecycleState(), LifecycleState::active);
}

TEST(AppDelegate, NotificationsInTheForegroundShowAsBannerOnlyOnceLaunched)
{
    AppFixture app;
    const QString id = QStringLiteral("left-behind");
    EXPECT_EQ(app.notificationCenter.presentationInForeground(id),
              NotificationPresentationOptions());
    app.delegate->didFinishLaunching();
    EXPECT_EQ(app.notificationCenter.presentationInForeground(id),
              NotificationPresentationOptions(NotificationPresentationOption::banner));
    // A tap changes nothing in the application.
    app.notificationCenter.userResponded(id);
    EXPECT_NE(app.top<LoadingViewController>(), nullptr);

    app.delegate.reset();
    EXPECT_EQ(app.notificationCenter.delegate(), nullptr);
}

TEST(AppDelegate, LaunchStylesEveryNavigationBar)
{
    AppFixture app;
    app.delegate->didFinishLaunching();
    const NavigationBarAppearance bar = app.navigation().barAppearance();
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
    app.delegate->didFinishLaunching();
    app.delegate->didFinishLaunching();
    app.time.runDue();
    EXPECT_EQ(app.remoteConfig.fetches, 1);
    EXPECT_EQ(app.defaults.string(QStringLiteral("rateUs")), QStringLiteral("1"));
    EXPECT_EQ(app.rootStack().depth(), 1);
}

struct UnusableStoreCase
{
    const char* label;
    /// Puts something that is no store of saved devices at `path`.
    void (*arrange)(const QString& path);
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
    const QMap<QString, QByteArray> before = snapshot(app.dataFolder.path());
    app.defaults.setBoolean(QString::fromLatin1(SettingsKeys::onboardingDone), true);
    app.launchAndWaitForLoading();

    const Alert* alert = app.navigation().currentAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title, QStringLiteral("Saved Devices Cannot Be Opened"));
    EXPECT_TRUE(alert->message.contains(path)) << alert->message.toStdString();
    EXPECT_TRUE(alert->message.contains(QString::fromLatin1(GetParam().reason)))
        << alert->message.toStdString();
    app.navigation().chooseAlertAction(0);
    EXPECT_EQ(app.navigation().currentAlert(), nullptr);

    // Devices are heard and followed; saving one changes nothing and says so on the button.
    auto* tabBar = app.top<AppTabBarController>();
    ASSERT_NE(tabBar, nullptr);
    NavigationStack* stack = tabBar->stack(AppTabBarController::scan);
    auto* scans = qobject_cast<ScansViewController*>(stack->topController());
    ASSERT_NE(scans, nullptr);
    app.world.setBluetoothState(CentralManagerState::poweredOn);
    app.time.runDue();
    app.world.advertise(numberedUuid(1), QStringLiteral("Buds"), -60,
                        PeripheralState::disconnected);
    app.time.advance(1s);
    scans->selectOtherDevice(0);
    auto* details = qobject_cast<DetailsViewController*>(stack->topController());
    ASSERT_NE(details, nullptr);
    app.time.runDue();
    details->favouritesTapped();
    EXPECT_FALSE(details->isFavourite());
    EXPECT_FALSE(app.devices.savedDevices().isSaved(numberedUuid(1)));
    app.time.advance(5s);

    EXPECT_EQ(snapshot(app.dataFolder.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, UnusableStoreInTheWindow,
    ::testing::Values(UnusableStoreCase{"not a database",
                                        [](const QString& path) {
                                            QFile file(path);
                                            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                                            file.write("Milk, eggs, batteries for the tag.\n");
                                        },
                                        "not a database"},
                      UnusableStoreCase{"a folder of that name",
                                        [](const QString& path) {
                                            ASSERT_TRUE(QDir().mkdir(path));
                                            QFile note(path + QStringLiteral("/keep.txt"));
                                            ASSERT_TRUE(note.open(QIODevice::WriteOnly));
                                            note.write("kept");
                                        },
                                        "unable to open"}),
    LabelName());

} // namespace
