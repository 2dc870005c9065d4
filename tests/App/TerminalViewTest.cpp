// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExecutableTest.h"
#include "Support/PrivateBus.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// The executable as a script uses it: a scenario in, one JSON line per published list out.
class TerminalView : public ExecutableTest
{
protected:
    // Blocks until the program ends and keeps both of its streams in the fixture, where lists()
    // and the failure messages read them; a second call replaces what the first one left. A crash
    // returns -1, so it can't pass for the 0 or 1 that the tests expect.
    int run(const QStringList& arguments)
    {
        QProcess process;
        process.start(program(), arguments);
        EXPECT_TRUE(process.waitForFinished(120000)) << "did not stop";
        output = process.readAllStandardOutput();
        errors = process.readAllStandardError();
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    // The output ends in a line break, which makes split() return an empty last piece; that piece
    // is skipped. A line that isn't JSON gives an empty array instead of an error, so callers have
    // to check sizes before they index.
    QList<QJsonArray> lists() const
    {
        QList<QJsonArray> result;
        for (const QByteArray& line : output.split('\n')) {
            if (!line.isEmpty()) {
                result.append(QJsonDocument::fromJson(line).object()[u"devices"].toArray());
            }
        }
        return result;
    }

    // Filled by run(), or by a test that drives its own QProcess and then wants lists() to read
    // the result.
    QByteArray output;
    QByteArray errors;
};

constexpr char walk[] = R"({
  "initial": {"savedDevices": [{"id": "6E2B3C1A-0D4F-4B8E-9A51-1C2D3E4F5A6B", "name": "My buds"}]},
  "events": [
    {"at": 0, "bluetooth": "poweredOn"},
    {"at": 0, "location": "authorizedAlways"},
    {"at": 0.1, "position": {"latitude": 52.52, "longitude": 13.405}},
    {"at": 0.2, "advertisement": {"id": "0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F9", "rssi": -40}},
    {"at": 0.3, "advertisement": {"id": "6E2B3C1A-0D4F-4B8E-9A51-1C2D3E4F5A6B", "name": "AirPods", "rssi": -60}},
    {"at": 0.4, "advertisement": {"id": "11111111-2222-4333-8444-555555555555", "name": "\u001b[2J<b>\u202e", "rssi": -70, "state": 2}}
  ]
})";

TEST_F(TerminalView, PlaysAScenarioToItsEndAndStoresWhereSavedDevicesWereSeen)
{
    const QString scenario = writeScenario(walk);
    ASSERT_EQ(
        run({QStringLiteral("--json"), QStringLiteral("--scenario"), scenario,
             QStringLiteral("--data-dir"), dataDir, QStringLiteral("--exit-when-scenario-ends")}),
        0)
        << errors.toStdString();

    const QList<QJsonArray> printed = lists();
    // Stops here on an empty result, because constLast() below needs at least one list.
    ASSERT_FALSE(printed.isEmpty()) << output.toStdString();
    const QJsonArray last = printed.constLast();
    // Three peripherals advertise but two are listed, although the nameless one has the strongest
    // signal at -40. The unsaved device comes first even at -70 against -60, so the indexes below
    // don't follow signal strength.
    ASSERT_EQ(last.size(), 2) << "the nameless peripheral never shows";
    const QJsonObject other = last[0].toObject();
    // Compared after JSON decoding: the control characters must come through unchanged, not
    // stripped or replaced.
    EXPECT_EQ(other[u"name"].toString(), QStringLiteral("\x1b[2J<b>\u202E"));
    EXPECT_EQ(other[u"isConnecting"].toInt(), 2);
    EXPECT_FALSE(other[u"isTracked"].toBool());
    const QJsonObject buds = last[1].toObject();
    // The saved name wins over the advertised one, which moves to oldName.
    EXPECT_EQ(buds[u"name"].toString(), QStringLiteral("My buds"));
    EXPECT_EQ(buds[u"oldName"].toString(), QStringLiteral("AirPods"));
    EXPECT_EQ(buds[u"kind"].toString(), QStringLiteral("pods"));
    // The position event at 0.1 precedes the sighting at 0.3, so the sighting has a place to take.
    EXPECT_EQ(buds[u"latitude"].toDouble(), 52.52);
    EXPECT_FALSE(buds[u"lastScanned"].toString().isEmpty());

    // The process has ended, so this checks what was stored rather than what was printed. One
    // device is expected although three advertised: being seen does not save a device.
    const QList<DevicePtr> devices = saved();
    ASSERT_EQ(devices.size(), 1);
    EXPECT_EQ(devices[0]->location, (Location{52.52, 13.405}));
    EXPECT_TRUE(devices[0]->lastScanned);
}

TEST_F(TerminalView, MalformedScenarioIsRefusedBeforeAnythingStarts)
{
    // Events are counted from zero. Event 0 is valid, while event 1 has an rssi outside any
    // advertisement, so the message must name event 1.
    const QString scenario =
        writeScenario(R"({"events": [{"at": 0, "bluetooth": "poweredOn"}, {"at": 1, "rssi": 3}]})");
    EXPECT_EQ(run({QStringLiteral("--list"), QStringLiteral("--scenario"), scenario,
                   QStringLiteral("--data-dir"), dataDir}),
              1);
    const QString message = QString::fromUtf8(errors);
    EXPECT_TRUE(message.contains(scenario + QStringLiteral(": event 1: "))) << errors.toStdString();
    // The missing store file shows that the scenario is checked before the store is opened.
    EXPECT_FALSE(QFile::exists(QDir(dataDir).filePath(QStringLiteral("Wendlebrook.sqlite"))));
}

TEST_F(TerminalView, UnreadableTrackIsRefusedBeforeAnythingStarts)
{
    // Nothing creates this file, so opening it as a track must fail.
    const QString track = folder.filePath(QStringLiteral("missing.nmea"));
    EXPECT_EQ(run({QStringLiteral("--list"), QStringLiteral("--nmea"), track,
                   QStringLiteral("--data-dir"), dataDir}),
              1);
    EXPECT_TRUE(errors.contains(track.toUtf8())) << errors.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dataDir)) << "no data folder is made";
}

TEST_F(TerminalView, StopsAfterTheGivenSeconds)
{
    // The scenario has no events and no flag asks to exit at its end, so the 0.2 seconds are what
    // must stop the program.
    const QString scenario = writeScenario(R"({"repeatAfter": 5, "events": []})");
    EXPECT_EQ(run({QStringLiteral("--list"), QStringLiteral("--scenario"), scenario,
                   QStringLiteral("--data-dir"), dataDir, QStringLiteral("--seconds"),
                   QStringLiteral("0.2")}),
              0)
        << errors.toStdString();
}

TEST_F(TerminalView, FollowsOneDeviceOnceASecondAsTheFindScreenDoes)
{
    // Ten advertisements a second for seven seconds, two dB a second nearer, with a neighbour.
    const QString id = QStringLiteral("6e2b3c1a-0d4f-4b8e-9a51-1c2d3e4f5a6b");
    // The first event has no comma before it and each one added below starts with a comma, which
    // keeps the joined array valid JSON.
    QByteArray events = R"({"at": 0, "bluetooth": "poweredOn"})";
    for (int i = 0; i < 70; ++i) {
        // One arg() call fills both %1 markers, so the two devices advertise at the same moment.
        // The integer division holds each strength for five steps: i = 7 gives -90 + 1 = -89 at
        // 0.7 s, and the last step, i = 69, gives -90 + 13 = -77 at 6.9 s.
        events += QStringLiteral(R"(, {"at": %1, "advertisement": {"id": "%2", "name": "Buds", )"
                                 R"("rssi": %3}}, {"at": %1, "advertisement": {"id": )"
                                 R"("0f1e2d3c-4b5a-4978-8695-a4b3c2d1e0f9", "name": "Other", )"
                                 R"("rssi": -40}})")
                      .arg(0.1 * i)
                      .arg(id)
                      .arg(-90 + i / 5)
                      .toUtf8();
    }
    const QString scenario = writeScenario(R"({"events": [)" + events + "]}");
    // The run of 7.5 s outlasts the last advertisement at 6.9 s, so the final line can reflect the
    // end of the approach.
    ASSERT_EQ(run({QStringLiteral("--find"), id, QStringLiteral("--json"),
                   QStringLiteral("--scenario"), scenario, QStringLiteral("--data-dir"), dataDir,
                   QStringLiteral("--seconds"), QStringLiteral("7.5")}),
              0)
        << errors.toStdString();

    QList<QJsonObject> lines;
    // With --find each line is a single object and has no "devices" array, so lists() doesn't fit
    // here.
    for (const QByteArray& line : output.split('\n')) {
        if (!line.isEmpty()) {
            lines.append(QJsonDocument::fromJson(line).object());
        }
    }
    // About seven lines fit into 7.5 s; the range of 6 to 8 allows for start-up time and timer
    // drift. It also guarantees that first() and last() below have something to return.
    ASSERT_GE(lines.size(), 6) << output.toStdString();
    ASSERT_LE(lines.size(), 8) << "once a second";
    EXPECT_EQ(lines.first()[u"id"].toString(), id);
    // The strength stays at -90 for the first five advertisements, so there is no approach to
    // report yet.
    EXPECT_EQ(lines.first()[u"trend"].toString(), QStringLiteral("holdStill"));
    const QJsonObject last = lines.last();
    EXPECT_EQ(last[u"trend"].toString(), QStringLiteral("warmer")) << output.toStdString();
    // The last value sent is -77. The lower bound of -80 was sent from 5.0 to 5.4 s, so a final
    // line built on older readings fails, and the neighbour's -40 would break the upper bound.
    EXPECT_LE(last[u"latest"].toInt(), -76);
    EXPECT_GE(last[u"latest"].toInt(), -80);
    // The average lags a little behind the latest value on the way in.
    EXPECT_LT(last[u"smoothed"].toDouble(), last[u"latest"].toDouble());
    // Above the starting value, so the average has moved and is not stuck at the first reading.
    EXPECT_GT(last[u"smoothed"].toDouble(), -90);
}

TEST_F(TerminalView, SaysSoWhenThereIsNoSystemBus)
{
    // Uses its own process because run() has no way to change the environment.
    QProcess app;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The socket path lies in the test's folder, where nothing creates it, so connecting to the
    // system bus fails even on a machine that has one.
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"),
                       QStringLiteral("unix:path=") + folder.filePath(QStringLiteral("no-bus")));
    app.setProcessEnvironment(environment);
    app.start(program(), {QStringLiteral("--list"), QStringLiteral("--seconds"),
                          QStringLiteral("1"), QStringLiteral("--data-dir"), dataDir});
    ASSERT_TRUE(app.waitForFinished(60000));
    // Reading drains the stream, so the text is kept for both checks and their messages.
    const QByteArray said = app.readAllStandardError();
    // A missing bus is reported but is no failure: the program still runs out its second and exits
    // with 0.
    EXPECT_EQ(app.exitCode(), 0) << said.toStdString();
    EXPECT_TRUE(said.contains("Bluetooth: not available")) << said.toStdString();
}

TEST_F(TerminalView, ListsWhatTheSystemRadioHears)
{
    // The order matters: the bus, the mock on it and the adapter must exist before the program
    // looks for them. Destruction runs in reverse, so the program goes before the bus it talks to.
    PrivateBus bus;
    ASSERT_TRUE(bus.isRunning());
    BluezMock mock(bus);
    ASSERT_TRUE(mock.start()) << bus.log().toStdString();
    const QString adapter = mock.addAdapter();

    QProcess app;
    app.setProcessEnvironment(bus.environment());
    app.start(program(), {QStringLiteral("--json"), QStringLiteral("--seconds"),
                          QStringLiteral("10"), QStringLiteral("--data-dir"), dataDir});
    // The devices may appear only once discovery has begun. An early exit also ends the wait, so a
    // program that fails at once doesn't use up the whole timeout; the next check tells the two
    // outcomes apart.
    ASSERT_TRUE(waitUntil([&] {
        return app.state() == QProcess::NotRunning || mock.callCount(adapter, "StartDiscovery") > 0;
    }));
    ASSERT_EQ(app.state(), QProcess::Running) << app.readAllStandardError().toStdString();

    const QString buds =
        mock.addDevice(QStringLiteral("AA:BB:CC:DD:EE:01"), QStringLiteral("Buds"));
    mock.addDevice(QStringLiteral("AA:BB:CC:DD:EE:02"), QStringLiteral("Tag"));
    // Announced with an address and a strength but no name. At -30 it is the strongest of the
    // three, yet it must be absent from the rows below.
    mock.announceDevice(QStringLiteral("/org/bluez/hci0/dev_AA_BB_CC_DD_EE_03"),
                        {{QStringLiteral("Address"), QStringLiteral("AA:BB:CC:DD:EE:03")},
                         {QStringLiteral("RSSI"), QVariant::fromValue<qint16>(-30)}});
    // BlueZ publishes RSSI as a signed 16-bit value, and D-Bus types are strict, so a plain int
    // would go out as a different type.
    mock.updateProperties(buds, QStringLiteral("org.bluez.Device1"),
                          {{QStringLiteral("RSSI"), QVariant::fromValue<qint16>(-48)}});

    ASSERT_TRUE(app.waitForFinished(60000));
    // Put into the fixture's fields so that lists() can parse them as if run() had been used.
    output = app.readAllStandardOutput();
    errors = app.readAllStandardError();
    ASSERT_EQ(app.exitCode(), 0) << errors.toStdString();
    const QList<QJsonArray> printed = lists();
    ASSERT_FALSE(printed.isEmpty()) << errors.toStdString();
    QStringList rows;
    for (const QJsonValue& device : printed.constLast()) {
        rows.append(
            QStringLiteral("%1 %2").arg(device[u"name"].toString()).arg(device[u"rssi"].toInt()));
    }
    EXPECT_EQ(rows, (QStringList{QStringLiteral("Buds -48"), QStringLiteral("Tag -79")}))
        << output.toStdString();
}

struct WindowlessCase
{
    const char* label;
    // Just the mode; the test appends the scenario, the data folder and the time limit.
    QStringList arguments;
    /// A folder where the store should be, rather than a file of something else.
    bool folderInTheWay;
    // Text that must occur in the error output, as part of the message that starts with the
    // store's path.
    const char* reason;
};

// TerminalView already descends from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class UnusableStoreWithoutAWindow : public TerminalView,
                                    public ::testing::WithParamInterface<WindowlessCase>
{};

TEST_P(UnusableStoreWithoutAWindow, StopsWithTheFileAndTheReasonAndLeavesTheFileAlone)
{
    const WindowlessCase& c = GetParam();
    ASSERT_TRUE(QDir().mkpath(dataDir));
    const QString path = QDir(dataDir).filePath(QStringLiteral("Wendlebrook.sqlite"));
    // 35 bytes repeated 50 times make 1750 bytes of plain text. It must not be empty, because
    // SQLite accepts an empty file as a new database.
    const QByteArray notes = QByteArray("Milk, eggs, batteries for the tag.\n").repeated(50);
    if (c.folderInTheWay) {
        // SQLite can't open a folder as a database file, which gives the other kind of failure.
        ASSERT_TRUE(QDir().mkdir(path));
    } else {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(notes);
    }
    const QString scenario = writeScenario(R"({"events": [{"at": 0, "bluetooth": "poweredOn"}]})");

    // The five seconds bound the run should the program carry on without a store; it would then
    // fail the check on the exit code.
    EXPECT_EQ(run(c.arguments + QStringList{QStringLiteral("--scenario"), scenario,
                                            QStringLiteral("--data-dir"), dataDir,
                                            QStringLiteral("--seconds"), QStringLiteral("5")}),
              1)
        << errors.toStdString();
    const QString said = QString::fromUtf8(errors);
    EXPECT_TRUE(said.startsWith(QStringLiteral("Cannot open the saved devices at ") + path +
                                QStringLiteral(": ")))
        << errors.toStdString();
    EXPECT_TRUE(said.contains(QString::fromLatin1(c.reason))) << errors.toStdString();
    // Nothing may reach standard output, so a script reading it never takes a failed start for a
    // list.
    EXPECT_TRUE(output.isEmpty()) << output.toStdString();

    if (c.folderInTheWay) {
        EXPECT_TRUE(QFileInfo(path).isDir());
        EXPECT_TRUE(QDir(path).isEmpty());
    } else {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Compared byte for byte: the foreign file must not be overwritten, truncated or turned
        // into a database.
        EXPECT_EQ(file.readAll(), notes);
    }
    // The trailing wildcard also catches names such as Wendlebrook.sqlite-journal or -wal.
    // entryList() returns files and folders alike, so one check serves both kinds of case.
    EXPECT_EQ(QDir(dataDir).entryList({QStringLiteral("Wendlebrook.sqlite*")}),
              QStringList{QStringLiteral("Wendlebrook.sqlite")})
        << "no journal or copy is left beside it";
}

INSTANTIATE_TEST_SUITE_P(
    Modes, UnusableStoreWithoutAWindow,
    ::testing::Values(WindowlessCase{"list", {QStringLiteral("--list")}, false, "not a database"},
                      WindowlessCase{"json", {QStringLiteral("--json")}, true, "unable to open"},
                      WindowlessCase{"find",
                                     {QStringLiteral("--find"),
                                      QStringLiteral("6e2b3c1a-0d4f-4b8e-9a51-1c2d3e4f5a6b"),
                                      QStringLiteral("--json")},
                                     false,
                                     "not a database"},
                      WindowlessCase{"background watcher",
                                     {QStringLiteral("--background")},
                                     true,
                                     "unable to open"}),
    LabelName());

} // namespace
