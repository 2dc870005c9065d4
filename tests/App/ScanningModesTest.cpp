// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"
#include "ExecutableTest.h"
#include "Flows/Scan/ScansViewController.h"
#include "Flows/TabBar/AppTabBarController.h"
#include "Managers/ScanSchedule.h"
#include "Managers/SettingsKeys.h"
#include "Platform/Linux/BluezCentralManager.h"
#include "Platform/Linux/BluezTypes.h"
#include "Support/PrivateBus.h"
#include "TestSupport.h"

#include <csignal>

#include <QDBusVariant>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

/// The window's screens over our BlueZ client and bluetoothd (the mock) on a private system bus;
/// the screens and the schedule in virtual time, so a minute of bursts passes at once.
class ScanningWithTheWindow : public ::testing::Test
{
protected:
    // The order matters: the mock and its adapter exist before the radio connects, and the radio's
    // maker and the settings are in place before launch. The last wait makes one StartDiscovery
    // the starting point that the tests count from.
    void SetUp() override
    {
        Bluez::registerTypes();
        ASSERT_TRUE(bus.isRunning());
        ASSERT_TRUE(bluez.start()) << bus.log().toStdString();
        adapter = bluez.addAdapter();
        app.makeRadio = [this] { return std::make_unique<BluezCentralManager>(bus.connect()); };
        app.defaults.setBoolean(QString::fromLatin1(SettingsKeys::onboardingDone), true);
        app.delegate->setLifecycleState(AppDelegate::LifecycleState::active);
        app.launchAndWaitForLoading();
        tabBar = app.top<AppTabBarController>();
        ASSERT_NE(tabBar, nullptr);
        ASSERT_TRUE(waitUntil([this] { return starts() == 1; }));
    }

    // Counts run from the start of the test and are never reset, so the tests compare totals.
    int starts() { return bluez.callCount(adapter, "StartDiscovery"); }
    int stops() { return bluez.callCount(adapter, "StopDiscovery"); }

    /// Lets virtual time pass, and bluetoothd hear what it was told meanwhile.
    void pass(std::chrono::milliseconds duration)
    {
        // Virtual time moves the screens and the schedule, but D-Bus messages travel in real time.
        // The short real wait lets calls made meanwhile arrive before they are counted.
        app.time.advance(duration);
        QTest::qWait(100);
    }

    // Members are destroyed in reverse order: the application goes first, then the mock, and the
    // bus that both use goes last.
    PrivateBus bus;
    BluezMock bluez{bus};
    QString adapter;
    AppFixture app;
    AppTabBarController* tabBar = nullptr;
};

TEST_F(ScanningWithTheWindow, TheScanListScansWithoutPauseAndOtherScreensInBursts)
{
    EXPECT_EQ(app.devices.scanSchedule().mode(), ScanSchedule::Mode::continuous);
    // Five minutes would hold several bursts and pauses, so no stop at all shows that the scan is
    // continuous.
    pass(5min);
    EXPECT_EQ(stops(), 0);

    // The speaker test shows no devices: the scan is stopped after the burst.
    tabBar->selectTab(AppTabBarController::test);
    // Bursts last 10 s in each 60 s. Counted from the tab change, nothing stops at 9 s, the stop
    // comes at 10 s, the next start at 60 s and the next stop at 70 s.
    pass(9s);
    EXPECT_EQ(stops(), 0);
    pass(1s);
    ASSERT_TRUE(waitUntil([this] { return stops() == 1; }));
    EXPECT_FALSE(bluez.discovering(adapter));
    pass(50s);
    ASSERT_TRUE(waitUntil([this] { return starts() == 2; }));
    pass(10s);
    ASSERT_TRUE(waitUntil([this] { return stops() == 2; }));

    // Back to the list, in a pause: scanning starts at once and does not stop.
    pass(20s);
    tabBar->selectTab(AppTabBarController::scan);
    // No virtual time passes, so the start that follows cannot come from the next burst, which is
    // still 30 s away.
    pass(0s);
    ASSERT_TRUE(waitUntil([this] { return starts() == 3; }));
    pass(5min);
    EXPECT_EQ(stops(), 2);
    EXPECT_TRUE(bluez.discovering(adapter));
}

TEST_F(ScanningWithTheWindow, AHiddenWindowScansInBurstsAndShowingItAgainScansWithoutPause)
{
    app.delegate->setLifecycleState(AppDelegate::LifecycleState::background);
    pass(10s);
    ASSERT_TRUE(waitUntil([this] { return stops() == 1; }));
    pass(50s);
    ASSERT_TRUE(waitUntil([this] { return starts() == 2; }));

    // A loss of focus is not out of sight.
    app.delegate->setLifecycleState(AppDelegate::LifecycleState::inactive);
    // The second burst is under way when the window comes back. Its discovery is carried on
    // without a pause, so the totals stay at two starts and one stop.
    pass(5min);
    EXPECT_EQ(stops(), 1);
    EXPECT_EQ(starts(), 2);
    EXPECT_TRUE(bluez.discovering(adapter));
}

/// The executable over bluetoothd and logind (the mocks) on a private system bus, with bursts of
/// 0.5 s every 1.5 s from the settings file.
class ScanningOnBluez : public ExecutableTest
{
protected:
    // Short enough for several real bursts in one test, as the executable runs in real time.
    static constexpr double burstSeconds = 0.5;
    static constexpr double periodSeconds = 1.5;

    void SetUp() override
    {
        ASSERT_TRUE(bus.isRunning());
        ASSERT_TRUE(bluez.start()) << bus.log().toStdString();
        adapter = bluez.addAdapter();
        ASSERT_TRUE(logind.start()) << bus.log().toStdString();
        ASSERT_TRUE(QDir().mkpath(dataDir));
        // Must be written before the executable starts and reads it. QSettings saves at the latest
        // when it is destroyed, here at the end of SetUp.
        QSettings settings(QDir(dataDir).filePath(QStringLiteral("Wendlebrook.conf")),
                           QSettings::IniFormat);
        settings.setValue(QString::fromLatin1(SettingsKeys::backgroundScanLength), burstSeconds);
        settings.setValue(QString::fromLatin1(SettingsKeys::backgroundScanPeriod), periodSeconds);
    }

    // Returns once the process runs, which says nothing yet about discovery; each test waits for
    // the calls it needs.
    void start(QProcess& app, const QString& mode)
    {
        app.setProcessEnvironment(bus.environment());
        app.start(program(), {mode, QStringLiteral("--data-dir"), dataDir});
        ASSERT_TRUE(app.waitForStarted());
    }

    int starts() { return bluez.callCount(adapter, "StartDiscovery"); }
    int stops() { return bluez.callCount(adapter, "StopDiscovery"); }

    /// Our discovery's starts and stops, in order.
    QStringList startsAndStops()
    {
        // The mock also records other methods called on the adapter; they would upset the strict
        // alternation that `expectTakingTurns` checks.
        QStringList calls = bluez.callSequence(adapter);
        calls.removeIf([](const QString& method) {
            return method != QStringLiteral("StartDiscovery") &&
                   method != QStringLiteral("StopDiscovery");
        });
        return calls;
    }

    /// Ends `app` with `signal`; it must go cleanly, leaving the adapter as it found it.
    void endWith(QProcess& app, int signal)
    {
        ASSERT_EQ(::kill(pid_t(app.processId()), signal), 0);
        ASSERT_TRUE(app.waitForFinished(60000));
        const QByteArray said = app.readAllStandardError();
        // A process killed by a signal it does not handle is reported as a crash, so NormalExit
        // shows that the signal was caught and led to an ordinary end.
        EXPECT_EQ(app.exitStatus(), QProcess::NormalExit) << said.toStdString();
        EXPECT_EQ(app.exitCode(), 0) << said.toStdString();
        // As many stops as starts: a burst cut short by the signal must still be stopped by the
        // application itself.
        EXPECT_EQ(stops(), starts()) << startsAndStops().join(u' ').toStdString();
        EXPECT_FALSE(bluez.discovering(adapter));
    }

    static void expectTakingTurns(const QStringList& calls)
    {
        // Even places must be starts and odd ones stops. Start, Stop, Start passes, while two
        // starts in a row fail at call 1. An empty list passes, so callers first wait for calls.
        for (qsizetype i = 0; i < calls.size(); ++i) {
            EXPECT_EQ(calls[i], i % 2 == 0 ? QStringLiteral("StartDiscovery")
                                           : QStringLiteral("StopDiscovery"))
                << "call " << i << " of " << calls.join(u' ').toStdString();
        }
    }

    PrivateBus bus;
    BluezMock bluez{bus};
    LogindMock logind{bus};
    QString adapter;
};

TEST_F(ScanningOnBluez, TheWatcherDiscoversInBurstsAsTheSettingsFileSays)
{
    QProcess watcher;
    start(watcher, QStringLiteral("--background"));
    QElapsedTimer clock;
    clock.start();
    // The wait also ends when the watcher does, so an early exit does not use up the whole waiting
    // time.
    ASSERT_TRUE(waitUntil([&] { return stops() >= 3 || watcher.state() != QProcess::Running; }))
        << watcher.readAllStandardError().toStdString();
    const double seconds = double(clock.elapsed()) / 1000;
    const QStringList calls = startsAndStops();
    expectTakingTurns(calls);
    // Timers never fire early: there are never more bursts than periods begun.
    EXPECT_LE(starts(), int(seconds / periodSeconds) + 1) << seconds << " s";
    EXPECT_TRUE(watcher.readAllStandardOutput().contains("Scanning for 0.5 s every 1.5 s."));
    endWith(watcher, SIGTERM);
}

TEST_F(ScanningOnBluez, SleepStopsDiscoveryAndWakingResumesIt)
{
    QProcess watcher;
    start(watcher, QStringLiteral("--background"));
    // Both are needed before sleep is announced: a discovery to stop, and the delay lock with
    // which logind lets a program finish its work before the computer sleeps.
    ASSERT_TRUE(waitUntil([&] {
        return starts() >= 1 &&
               logind.sleepDelayLocks() == QStringList{QStringLiteral("Wendlebrook")};
    })) << watcher.readAllStandardError().toStdString();

    logind.prepareForSleep(true);
    ASSERT_TRUE(waitUntil([&] { return logind.sleepDelayLocks().isEmpty(); }))
        << "sleep is let go once discovery is stopped";
    ASSERT_TRUE(waitUntil([&] { return stops() == starts() && !bluez.discovering(adapter); }));
    const int asleep = starts();
    // 1.5 * 2000 is 3000 ms, two whole periods, in which a schedule still running would have begun
    // another burst.
    QTest::qWait(int(periodSeconds * 2000));
    EXPECT_EQ(starts(), asleep) << "no bursts while the computer sleeps";

    logind.prepareForSleep(false);
    ASSERT_TRUE(waitUntil([&] { return starts() == asleep + 1; }));
    EXPECT_TRUE(waitUntil([&] { return logind.sleepDelayLocks().size() == 1; }))
        << "the next sleep waits for us again";
    // Starts and stops were equal at `asleep`, so the first stop after waking brings the total to
    // one more.
    ASSERT_TRUE(waitUntil([&] { return stops() == asleep + 1; })) << "bursts go on";
    expectTakingTurns(startsAndStops());
    const QByteArray said = watcher.readAllStandardOutput();
    EXPECT_TRUE(said.contains("goes to sleep")) << said.toStdString();
    EXPECT_TRUE(said.contains("woke")) << said.toStdString();
    endWith(watcher, SIGINT);
}

TEST_F(ScanningOnBluez, TheWatcherScansOnWhenBluetoothdRestarts)
{
    QProcess watcher;
    start(watcher, QStringLiteral("--background"));
    ASSERT_TRUE(waitUntil([&] { return stops() >= 1; }));
    bluez.stop();
    ASSERT_TRUE(bluez.start()) << bus.log().toStdString();
    // The counts and the call list are asked for by adapter, so the member must name the one of
    // the restarted mock.
    adapter = bluez.addAdapter();
    ASSERT_TRUE(waitUntil([&] { return stops() >= 2; }))
        << watcher.readAllStandardError().toStdString();
    expectTakingTurns(startsAndStops());
    endWith(watcher, SIGTERM);
}

TEST_F(ScanningOnBluez, TheTerminalViewScansWithoutPause)
{
    QProcess list;
    start(list, QStringLiteral("--list"));
    ASSERT_TRUE(waitUntil([&] { return starts() == 1; }));
    // 4500 ms, three periods of the settings file: the burst settings are there, but this mode
    // must not follow them.
    QTest::qWait(int(periodSeconds * 3000));
    EXPECT_EQ(starts(), 1);
    EXPECT_EQ(stops(), 0);
    EXPECT_TRUE(bluez.discovering(adapter));
    endWith(list, SIGINT);
}

struct WayOut
{
    // The command-line switch that picks the mode; `signal` is what then ends the process.
    const char* mode;
    int signal;
};

class ScanningOnBluezWaysOut : public ScanningOnBluez, public ::testing::WithParamInterface<WayOut>
{};

TEST_P(ScanningOnBluezWaysOut, EndingWhileDiscoveringStopsOurDiscovery)
{
    QProcess app;
    start(app, QString::fromLatin1(GetParam().mode));
    // The signal has to fall within a discovery. In the background mode that lasts only 0.5 s, so
    // nothing slow may come between this wait and `endWith`.
    ASSERT_TRUE(waitUntil([&] { return starts() >= 1 && bluez.discovering(adapter); }))
        << app.readAllStandardError().toStdString();
    endWith(app, GetParam().signal);
}

// No naming function is given, so GoogleTest numbers these cases from 0 to 3 in the order listed.
INSTANTIATE_TEST_SUITE_P(Signals, ScanningOnBluezWaysOut,
                         ::testing::Values(WayOut{"--background", SIGTERM},
                                           WayOut{"--background", SIGINT},
                                           WayOut{"--json", SIGTERM}, WayOut{"--list", SIGINT}));

} // namespace
