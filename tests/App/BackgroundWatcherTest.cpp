// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/BackgroundWatcher.h"

#include "ExecutableTest.h"
#include "Managers/AlertSnoozes.h"
#include "Managers/AppSettings.h"
#include "Managers/NotificationManager.h"
#include "Managers/SafePlaces.h"
#include "Managers/ScanSchedule.h"
#include "Managers/SettingsKeys.h"
#include "Platform/Linux/IniSettingsStore.h"
#include "Support/PrivateBus.h"
#include "TestSupport.h"

#include <algorithm>
#include <csignal>

#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QSettings>
#include <QThread>

#include <gtest/gtest.h>

// The window asks this to know whether to stand down; the tests below name their fixture after
// the watcher.
static bool watcherRuns(const QString& dataFolder)
{
    return BackgroundWatcher::isRunning(dataFolder,
                                        QStringLiteral(WENDLEBROOK_BINARY_DIR "/bin/wendlebrook"));
}

namespace {

const QString hostileName = QStringLiteral("<i>Buds</i> & \"Co\"");

// The user stands at home, then walks about 400 m north and back, twice, each time long enough for
// a second fix to confirm the departure, with time to spare for a loaded machine. "Buds" was heard
// at home; the other saved devices are there to be passed over.
constexpr char walk[] = R"({
  "initial": {
    "savedDevices": [
      {"id": "A0000000-0000-4000-8000-000000000001", "name": "<i>Buds</i> & \"Co\""},
      {"id": "B0000000-0000-4000-8000-000000000002", "name": "Wallet", "latitude": 52.53, "longitude": 13.405},
      {"id": "C0000000-0000-4000-8000-000000000003", "latitude": 52.53, "longitude": 13.405},
      {"id": "D0000000-0000-4000-8000-000000000004", "name": "Keys"}
    ],
    "notifyWhenLost": ["A0000000-0000-4000-8000-000000000001", "C0000000-0000-4000-8000-000000000003",
                       "D0000000-0000-4000-8000-000000000004", "E0000000-0000-4000-8000-000000000005"]
  },
  "events": [
    {"at": 0, "bluetooth": "poweredOn"},
    {"at": 0, "location": "authorizedAlways"},
    {"at": 0.1, "position": {"latitude": 52.52, "longitude": 13.405}},
    {"at": 0.2, "advertisement": {"id": "A0000000-0000-4000-8000-000000000001", "name": "Pods", "rssi": -50}},
    {"at": 2.0, "position": {"latitude": 52.5236, "longitude": 13.405}},
    {"at": 14.0, "position": {"latitude": 52.5245, "longitude": 13.405}},
    {"at": 15.0, "position": {"latitude": 52.5201, "longitude": 13.405}},
    {"at": 16.0, "position": {"latitude": 52.5236, "longitude": 13.405}},
    {"at": 28.0, "position": {"latitude": 52.5236, "longitude": 13.405, "accuracy": 20}}
  ]
})";

/// Bursts of 0.5 s every 1.5 s, so that a walk of seconds sees the radio look.
void scanInBursts(const QString& dataDir, double length, double period)
{
    ASSERT_TRUE(QDir().mkpath(dataDir));
    QSettings settings(QDir(dataDir).filePath(QStringLiteral("Wendlebrook.conf")),
                       QSettings::IniFormat);
    settings.setValue(QString::fromLatin1(SettingsKeys::backgroundScanLength), length);
    settings.setValue(QString::fromLatin1(SettingsKeys::backgroundScanPeriod), period);
    settings.sync();
}

void scanBriefly(const QString& dataDir)
{
    scanInBursts(dataDir, 0.5, 1.5);
}

/// The watcher as a login session starts it: no window, the desktop's notification service (the
/// mock, which shows actions as the desktops' services do) on the session bus.
class BackgroundWatcher : public ExecutableTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bus.isRunning());
        ASSERT_TRUE(notifications.start()) << bus.log().toStdString();
    }

    void start(QProcess& watcher, const QString& scenario, const QStringList& more = {})
    {
        watcher.setProcessEnvironment(bus.environment());
        // The watcher tells what it does on standard output, and what is wrong on the error
        // channel.
        watcher.setReadChannel(QProcess::StandardOutput);
        watcher.start(program(),
                      QStringList{QStringLiteral("--background"), QStringLiteral("--scenario"),
                                  scenario, QStringLiteral("--data-dir"), dataDir} +
                          more);
    }

    /// What a watcher says over `scenario` played to its end: what it does on standard output,
    /// what is wrong on standard error. It must end cleanly.
    struct Said
    {
        QString told;
        QString errors;
    };
    Said runToEnd(const QString& scenario)
    {
        QProcess watcher;
        start(watcher, scenario, {QStringLiteral("--exit-when-scenario-ends")});
        EXPECT_TRUE(watcher.waitForFinished(120000));
        const Said said{QString::fromUtf8(watcher.readAllStandardOutput()),
                        QString::fromUtf8(watcher.readAllStandardError())};
        EXPECT_EQ(watcher.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(watcher.exitCode(), 0) << said.errors.toStdString();
        return said;
    }

    PrivateBus bus;
    NotificationMock notifications{bus,
                                   {QStringLiteral("actions"), QStringLiteral("body"),
                                    QStringLiteral("body-markup"), QStringLiteral("sound")}};
};

TEST_F(BackgroundWatcher, NotifiesEachTimeTheUserLeavesADeviceBehind)
{
    scanBriefly(dataDir);
    const QString errors = runToEnd(writeScenario(walk)).errors;

    // Away and confirmed, back (re-armed), away and confirmed again: two notifications, the
    // second one posted after the scenario's last event.
    const QList<NotificationMock::Notification> shown = notifications.notifications();
    ASSERT_EQ(shown.size(), 2) << errors.toStdString();
    for (const NotificationMock::Notification& notification : shown) {
        EXPECT_EQ(notification.summary, NotificationManager::title());
        EXPECT_TRUE(
            notification.body.startsWith(QStringLiteral("You left your \u2068%1\u2069 behind at ")
                                             .arg(hostileName.toHtmlEscaped())))
            << notification.body.toStdString();
        EXPECT_EQ(notification.hints.value(QStringLiteral("sound-name")).toString(),
                  QStringLiteral("message-new-instant"));
    }

    const QList<DevicePtr> devices = saved();
    ASSERT_EQ(devices.size(), 4);
    EXPECT_EQ(devices[0]->location, (Location{52.52, 13.405})) << "where it was heard";
    EXPECT_TRUE(devices[0]->lastScanned);
    EXPECT_EQ(devices[3]->location, std::nullopt);
}

struct AnswerCase
{
    const char* label;
    /// The text of the action chosen on the first notification.
    const char* action;
    /// Checks what the watcher wrote to the settings file for "Buds".
    void (*expect)(AppSettings& settings);
};

class BackgroundWatcherAnswer : public BackgroundWatcher,
                                public ::testing::WithParamInterface<AnswerCase>
{};

TEST_P(BackgroundWatcherAnswer, AnActionOnTheFirstNotificationKeepsTheSecondBack)
{
    scanBriefly(dataDir);
    QProcess watcher;
    start(watcher, writeScenario(walk), {QStringLiteral("--exit-when-scenario-ends")});
    // The first departure is notified about 15 s in, the second one 13 s later.
    ASSERT_TRUE(waitUntil([this] { return !notifications.notifications().isEmpty(); }))
        << watcher.readAllStandardError().toStdString();
    const NotificationMock::Notification first = notifications.notifications().constFirst();
    const qsizetype shown = first.actions.indexOf(QString::fromUtf8(GetParam().action));
    ASSERT_GT(shown, 0) << first.actions.join(u',').toStdString();
    // Pairs of key and text: the key comes before its text. The template numbers from 1.
    notifications.emitSignal(NotificationMock::path, NotificationMock::interface,
                             QStringLiteral("ActionInvoked"), QStringLiteral("us"),
                             {uint(1), first.actions[shown - 1]});

    ASSERT_TRUE(watcher.waitForFinished(120000));
    const QString errors = QString::fromUtf8(watcher.readAllStandardError());
    ASSERT_EQ(watcher.exitCode(), 0) << errors.toStdString();
    EXPECT_EQ(notifications.notifications().size(), 1) << errors.toStdString();
    IniSettingsStore file(QDir(dataDir).filePath(QStringLiteral("Wendlebrook.conf")));
    AppSettings settings(file);
    GetParam().expect(settings);
}

const QUuid budsId(QStringLiteral("A0000000-0000-4000-8000-000000000001"));

/// The processes whose command line holds every one of `arguments`.
QList<qint64> processesWith(const QStringList& arguments)
{
    QList<qint64> found;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        QFile file(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (!number || !file.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QList<QByteArray> commandLine = file.readAll().split('\0');
        if (std::all_of(arguments.cbegin(), arguments.cend(), [&commandLine](const QString& a) {
                return commandLine.contains(a.toUtf8());
            })) {
            found.append(pid);
        }
    }
    return found;
}

TEST_F(BackgroundWatcher, ATapOnTheNotificationStartsTheWindowOnTheMapOfItsDevice)
{
    scanBriefly(dataDir);
    const QString scenario = writeScenario(walk);
    QProcess watcher;
    QProcessEnvironment environment = bus.environment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    watcher.setProcessEnvironment(environment);
    watcher.start(program(), {QStringLiteral("--background"), QStringLiteral("--scenario"),
                              scenario, QStringLiteral("--data-dir"), dataDir});
    ASSERT_TRUE(waitUntil([this] { return !notifications.notifications().isEmpty(); }))
        << watcher.readAllStandardError().toStdString();

    notifications.emitSignal(NotificationMock::path, NotificationMock::interface,
                             QStringLiteral("ActionInvoked"), QStringLiteral("us"),
                             {uint(1), QStringLiteral("default")});
    // Over the watcher's data and scenario, on the map of the device left behind.
    const QStringList window{QStringLiteral("--data-dir=") + dataDir,
                             QStringLiteral("--scenario=") + scenario,
                             QStringLiteral("--map=") + budsId.toString(QUuid::WithoutBraces)};
    QList<qint64> started;
    EXPECT_TRUE(waitUntil([&] {
        started = processesWith(window);
        return !started.isEmpty();
    })) << watcher.readAllStandardError().toStdString();
    for (const qint64 pid : std::as_const(started)) {
        ::kill(pid_t(pid), SIGKILL);
    }
    EXPECT_FALSE(processesWith({QStringLiteral("--background"), dataDir}).isEmpty())
        << "the watcher goes on";
    watcher.terminate();
    ASSERT_TRUE(watcher.waitForFinished(60000));
    EXPECT_EQ(watcher.exitCode(), 0) << watcher.readAllStandardError().toStdString();
}

TEST_F(BackgroundWatcher, AfterAnUpgradeItStillCountsAndATapStillStartsTheWindow)
{
    // Installed in a tree of the test's own, with the stand-in as its window program. The upgrade
    // replaces the file under the running watcher, as the package manager does.
    const QString root = QFileInfo(folder.path()).canonicalFilePath();
    const QString launcher = root + QStringLiteral("/usr/bin/wendlebrook");
    const QString window =
        QDir::cleanPath(root + QStringLiteral("/usr/bin/") + QStringLiteral(WINDOW_FROM_LAUNCHER));
    const QString log = root + QStringLiteral("/stand-in.log");
    for (const QString& made : {launcher, window}) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(made).absolutePath()));
    }
    ASSERT_TRUE(QFile::copy(program(), launcher));
    ASSERT_TRUE(QFile::copy(QStringLiteral(WINDOW_STAND_IN), window));

    scanBriefly(dataDir);
    const QString scenario = writeScenario(walk);
    QProcess watcher;
    QProcessEnvironment environment = bus.environment();
    environment.insert(QStringLiteral("WENDLEBROOK_STAND_IN_LOG"), log);
    watcher.setProcessEnvironment(environment);
    watcher.start(launcher, {QStringLiteral("--background"), QStringLiteral("--scenario"), scenario,
                             QStringLiteral("--data-dir"), dataDir});
    ASSERT_TRUE(waitUntil([&] { return ::BackgroundWatcher::isRunning(dataDir, launcher); }))
        << watcher.readAllStandardError().toStdString();

    ASSERT_TRUE(QFile::remove(launcher));
    ASSERT_TRUE(QFile::copy(program(), launcher));
    // The window asks this to leave the judging to the watcher: one notification per departure.
    EXPECT_TRUE(::BackgroundWatcher::isRunning(dataDir, launcher));

    ASSERT_TRUE(waitUntil([this] { return !notifications.notifications().isEmpty(); }))
        << watcher.readAllStandardError().toStdString();
    notifications.emitSignal(NotificationMock::path, NotificationMock::interface,
                             QStringLiteral("ActionInvoked"), QStringLiteral("us"),
                             {uint(1), QStringLiteral("default")});
    EXPECT_TRUE(waitUntil([&] {
        QFile started(log);
        return started.open(QIODevice::ReadOnly) &&
               started.readAll().contains(
                   (QStringLiteral("--map=") + budsId.toString(QUuid::WithoutBraces)).toUtf8());
    })) << watcher.readAllStandardError().toStdString();
    watcher.terminate();
    ASSERT_TRUE(watcher.waitForFinished(60000));
    EXPECT_EQ(watcher.exitCode(), 0) << watcher.readAllStandardError().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Actions, BackgroundWatcherAnswer,
    ::testing::Values(
        AnswerCase{"Leave It Here", "Leave It Here",
                   [](AppSettings& settings) {
                       const QList<SafePlace> places = SafePlaces(settings).list();
                       ASSERT_EQ(places.size(), 1);
                       EXPECT_EQ(places[0].device, budsId);
                       // Where it was heard, at home.
                       EXPECT_NEAR(places[0].centre.latitude, 52.52, 1e-9);
                       EXPECT_NEAR(places[0].centre.longitude, 13.405, 1e-9);
                   }},
        AnswerCase{"Snooze 1 Hour", "Snooze 1 Hour",
                   [](AppSettings& settings) {
                       const QDateTime now = QDateTime::currentDateTimeUtc();
                       EXPECT_TRUE(AlertSnoozes(settings).snoozed(budsId, now.addSecs(50 * 60)));
                       EXPECT_FALSE(AlertSnoozes(settings).snoozed(budsId, now.addSecs(61 * 60)));
                       EXPECT_TRUE(SafePlaces(settings).list().isEmpty());
                   }},
        AnswerCase{"Until It Is Back", "Until It Is Back",
                   [](AppSettings& settings) {
                       EXPECT_TRUE(AlertSnoozes(settings).snoozed(
                           budsId, QDateTime::currentDateTimeUtc().addDays(2)));
                   }}),
    LabelName());

TEST_F(BackgroundWatcher, NotifiesOncePerDepartureWhileScanningInBursts)
{
    // Bursts of 0.5 s every 1.5 s. "Buds" stays at home and is heard there only in bursts; the
    // user leaves, comes back and leaves again, mostly between them.
    scanBriefly(dataDir);
    const QString scenario = writeScenario(R"({
      "initial": {
        "savedDevices": [{"id": "A0000000-0000-4000-8000-000000000001", "name": "Buds"}],
        "notifyWhenLost": ["A0000000-0000-4000-8000-000000000001"]
      },
      "events": [
        {"at": 0, "bluetooth": "poweredOn"},
        {"at": 0, "location": "authorizedAlways"},
        {"at": 0.1, "position": {"latitude": 52.52, "longitude": 13.405}},
        {"at": 0.2, "advertisement": {"id": "A0000000-0000-4000-8000-000000000001", "name": "Buds", "rssi": -50, "every": 0.1}},
        {"at": 1.2, "silent": {"id": "A0000000-0000-4000-8000-000000000001"}},
        {"at": 1.3, "position": {"latitude": 52.5236, "longitude": 13.405}},
        {"at": 1.8, "position": {"latitude": 52.5245, "longitude": 13.405}},
        {"at": 2.2, "position": {"latitude": 52.5250, "longitude": 13.405}},
        {"at": 13.0, "position": {"latitude": 52.5250, "longitude": 13.405}},
        {"at": 13.5, "position": {"latitude": 52.5201, "longitude": 13.405}},
        {"at": 13.6, "advertisement": {"id": "A0000000-0000-4000-8000-000000000001", "name": "Buds", "rssi": -50, "every": 0.1}},
        {"at": 14.3, "silent": {"id": "A0000000-0000-4000-8000-000000000001"}},
        {"at": 14.5, "position": {"latitude": 52.5240, "longitude": 13.405}},
        {"at": 15.5, "position": {"latitude": 52.5245, "longitude": 13.405}},
        {"at": 26.5, "position": {"latitude": 52.5246, "longitude": 13.405}}
      ]
    })");

    const auto [told, errors] = runToEnd(scenario);
    EXPECT_TRUE(told.contains(QStringLiteral("Scanning for 0.5 s every 1.5 s.")))
        << told.toStdString();

    EXPECT_EQ(notifications.notifications().size(), 2) << errors.toStdString();
    const QList<DevicePtr> devices = saved();
    ASSERT_EQ(devices.size(), 1);
    EXPECT_EQ(devices[0]->location, (Location{52.5201, 13.405})) << "heard again at home";
}

TEST_F(BackgroundWatcher, ADeviceLeftAtHomeIsNotifiedWhileAnotherOneIsHeardThroughout)
{
    // Scanning without pause. "Ear Pods" advertises for two seconds at home and falls silent;
    // the television is heard every second throughout, while the user walks 600 m away.
    // Bursts as long as their period.
    scanInBursts(dataDir, 60, 60);
    const QString scenario = writeScenario(R"({
      "initial": {
        "savedDevices": [{"id": "6E2B3C1A-0D4F-4B8E-9A51-1C2D3E4F5A6B", "name": "Ear Pods",
                          "latitude": 52.52, "longitude": 13.405}],
        "notifyWhenLost": ["6E2B3C1A-0D4F-4B8E-9A51-1C2D3E4F5A6B"]
      },
      "events": [
        {"at": 0, "bluetooth": "poweredOn"},
        {"at": 0, "location": "authorizedAlways"},
        {"at": 0.5, "position": {"latitude": 52.52, "longitude": 13.405}},
        {"at": 0.6, "advertisement": {"id": "7A000000-0000-4000-8000-0000000000E1", "name": "Living Room TV", "rssi": -80, "every": 1}},
        {"at": 1, "advertisement": {"id": "6E2B3C1A-0D4F-4B8E-9A51-1C2D3E4F5A6B", "name": "Ear Pods", "rssi": -58, "every": 0.5}},
        {"at": 3, "silent": {"id": "6E2B3C1A-0D4F-4B8E-9A51-1C2D3E4F5A6B"}},
        {"at": 5, "position": {"latitude": 52.5254, "longitude": 13.405}},
        {"at": 16, "position": {"latitude": 52.5254, "longitude": 13.405}},
        {"at": 30, "position": {"latitude": 52.5254, "longitude": 13.405}}
      ]
    })");

    const auto [told, errors] = runToEnd(scenario);
    EXPECT_TRUE(told.contains(QStringLiteral("Scanning without pause."))) << told.toStdString();

    const QList<NotificationMock::Notification> shown = notifications.notifications();
    ASSERT_EQ(shown.size(), 1) << errors.toStdString();
    EXPECT_TRUE(
        shown[0].body.startsWith(QStringLiteral("You left your \u2068Ear Pods\u2069 behind at ")))
        << shown[0].body.toStdString();
    const QList<DevicePtr> devices = saved();
    ASSERT_EQ(devices.size(), 1);
    EXPECT_EQ(devices[0]->location, (Location{52.52, 13.405})) << "where it was heard";
}

TEST_F(BackgroundWatcher, OneWatcherPerDataFolderAndAStopLeavesNothingBehind)
{
    const QString scenario = writeScenario(R"({
      "repeatAfter": 600,
      "initial": {"savedDevices": [{"id": "A0000000-0000-4000-8000-000000000001", "name": "Buds"}]},
      "events": [
        {"at": 0, "bluetooth": "poweredOn"},
        {"at": 0, "location": "authorizedAlways"},
        {"at": 0.1, "position": {"latitude": 48.1, "longitude": 11.5}},
        {"at": 0.2, "advertisement": {"id": "A0000000-0000-4000-8000-000000000001", "name": "Buds", "rssi": -50, "every": 0.1}}
      ]
    })");
    QProcess first;
    start(first, scenario);
    ASSERT_TRUE(first.waitForStarted());
    ASSERT_TRUE(first.waitForReadyRead(60000)) << "says that it watches";
    EXPECT_TRUE(watcherRuns(dataDir));

    QProcess second;
    start(second, scenario);
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_TRUE(second.readAllStandardError().contains("already running"));
    EXPECT_EQ(first.state(), QProcess::Running);

    // Stopped as a service manager stops it: a clean exit that stores where the device was heard.
    QThread::msleep(1500);
    first.terminate();
    ASSERT_TRUE(first.waitForFinished(60000));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
    const QList<DevicePtr> devices = saved();
    ASSERT_EQ(devices.size(), 1);
    EXPECT_EQ(devices[0]->location, (Location{48.1, 11.5}));

    // A watcher that was killed leaves a lock that the next one takes over.
    QProcess killed;
    start(killed, scenario);
    ASSERT_TRUE(killed.waitForReadyRead(60000));
    killed.kill();
    ASSERT_TRUE(killed.waitForFinished(60000));
    ASSERT_TRUE(QFile::exists(QDir(dataDir).filePath(QStringLiteral("background.lock"))));
    EXPECT_FALSE(watcherRuns(dataDir)) << "a lock left behind is no watcher";
    QProcess next;
    start(next, scenario, {QStringLiteral("--seconds"), QStringLiteral("0.5")});
    ASSERT_TRUE(next.waitForFinished(60000));
    EXPECT_EQ(next.exitCode(), 0) << next.readAllStandardError().toStdString();
}

TEST(BackgroundWatcherProbe, OnlyALiveWatcherHoldingTheLockCounts)
{
    QTemporaryDir folder;
    EXPECT_FALSE(watcherRuns(folder.path())) << "no lock";
    // A lock whose holder is alive but is no watcher: its number was given to another program.
    QLockFile lock(folder.filePath(QStringLiteral("background.lock")));
    ASSERT_TRUE(lock.tryLock(0));
    EXPECT_FALSE(watcherRuns(folder.path()));

    // ... even one started with the watcher's option: only the program itself is a watcher.
    QProcess other;
    other.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("sleep 60"), QStringLiteral("--background")});
    ASSERT_TRUE(other.waitForStarted());
    QFile lockFile(folder.filePath(QStringLiteral("background.lock")));
    ASSERT_TRUE(lockFile.open(QIODevice::ReadWrite));
    QList<QByteArray> lines = lockFile.readAll().split('\n');
    lines[0] = QByteArray::number(other.processId());
    lockFile.resize(0);
    lockFile.write(lines.join('\n'));
    lockFile.close();
    EXPECT_FALSE(watcherRuns(folder.path()));
    other.kill();
    other.waitForFinished();
}

TEST_F(BackgroundWatcher, RunsBesideAnotherInstanceOnOneDataFolder)
{
    // Both hear the same device many times a second while the user walks; both write where.
    QByteArray events =
        R"({"at": 0, "bluetooth": "poweredOn"}, {"at": 0, "location": "authorizedAlways"},
        {"at": 0.05, "advertisement": {"id": "A0000000-0000-4000-8000-000000000001", "name": "Buds", "rssi": -50, "every": 0.02}})";
    for (int step = 1; step <= 30; ++step) {
        events += QStringLiteral(R"(, {"at": %1, "position": {"latitude": %2, "longitude": 11.5}})")
                      .arg(step * 0.1)
                      .arg(48.1 + step * 0.00001, 0, 'f', 5)
                      .toUtf8();
    }
    // Heard once more at the last position, so that is where both last saw it.
    events +=
        R"(, {"at": 3.05, "advertisement": {"id": "A0000000-0000-4000-8000-000000000001", "name": "Buds", "rssi": -50}})";
    const QString scenario = writeScenario(R"({
      "initial": {"savedDevices": [{"id": "A0000000-0000-4000-8000-000000000001", "name": "Buds"},
                                   {"id": "B0000000-0000-4000-8000-000000000002", "name": "Tag"}],
                  "notifyWhenLost": ["A0000000-0000-4000-8000-000000000001"]},
      "events": [)" + events + "]}");

    QProcess watcher;
    start(watcher, scenario, {QStringLiteral("--exit-when-scenario-ends")});
    ASSERT_TRUE(watcher.waitForReadyRead(60000)) << "the data folder is made and seeded";
    QProcess list;
    list.setProcessEnvironment(bus.environment());
    list.start(program(), {QStringLiteral("--json"), QStringLiteral("--scenario"), scenario,
                           QStringLiteral("--data-dir"), dataDir,
                           QStringLiteral("--exit-when-scenario-ends")});
    ASSERT_TRUE(watcher.waitForFinished(120000));
    ASSERT_TRUE(list.waitForFinished(120000));
    for (QProcess* process : {&watcher, &list}) {
        const QByteArray errors = process->readAllStandardError();
        EXPECT_EQ(process->exitCode(), 0) << errors.toStdString();
        EXPECT_FALSE(errors.contains("Cannot open the saved devices")) << errors.toStdString();
    }

    const QList<DevicePtr> devices = saved();
    ASSERT_EQ(devices.size(), 2);
    EXPECT_EQ(devices[0]->location, (Location{48.1003, 11.5})) << "the last position is kept";
    EXPECT_EQ(devices[1]->location, std::nullopt);
    EXPECT_TRUE(QDir(dataDir).entryList({QStringLiteral("*.invalid-*")}).isEmpty());
    EXPECT_TRUE(notifications.notifications().isEmpty()) << "the device was never left behind";
}

} // namespace
