// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PipelineFixture.h"
#include "TestSupport.h"

namespace {

// Runs `BluetoothManager` in a simulated world and watches it through a recording listener. A test
// sets the radio's state or lets a peripheral be heard; the scanner answers with availability
// reports, alerts, connection requests and lists of devices. Lists are queued and reach `listener`
// only on `time.runDue()`, so a test that reads them must call it first. The radio has to be on
// before a peripheral is heard, or nothing is listed.
class BluetoothManagerTest : public SimulatedWorldTest
{
protected:
    // The listener is attached before the queue runs, so it misses nothing the scanner put there
    // while being made, and each test starts with no step pending.
    BluetoothManagerTest()
    {
        listener.listen(scanner);
        time.runDue();
    }

    const SimulatedCentralManager& radio() const
    {
        // The cast is unchecked and holds only because the scanner below is given its central
        // manager by the simulated world.
        return static_cast<const SimulatedCentralManager&>(*scanner.centralManager);
    }

    /// Names and signals of the last list the listener got.
    std::vector<std::pair<QString, int>> lastList() const
    {
        // Needs at least one update, as `constLast()` may not be called on an empty list. A
        // missing signal shows up as 999, which no test expects, so it fails the comparison
        // visibly.
        std::vector<std::pair<QString, int>> rows;
        for (const DevicePtr& device : listener.updates.constLast()) {
            rows.emplace_back(device->name.value_or(QStringLiteral("<none>")),
                              device->rssi.value_or(999));
        }
        return rows;
    }

    // Declared before the scanner, so it is destroyed after it and is there for as long as the
    // scanner can report.
    RecordedScans listener;
    BluetoothManager scanner{world.makeCentralManager(), time, &alerts};
};

using Rows = std::vector<std::pair<QString, int>>;

TEST_F(BluetoothManagerTest, PoweringOnReportsAvailabilityAndStartsScanning)
{
    EXPECT_FALSE(radio().isScanning());
    powerOn();
    EXPECT_EQ(listener.availability, std::vector<bool>{true});
    EXPECT_TRUE(radio().isScanning());
    // The first scan has no options; hearing a nameless peripheral later changes that.
    EXPECT_EQ(radio().lastScanOptions(), CentralManager::ScanOptions::none);
}

TEST_F(BluetoothManagerTest, RadioAlreadyOnWhenTheScannerIsMadeStartsScanning)
{
    powerOn();
    RecordedScans laterListener;
    // Made when the radio is already on, so no change of state will follow. The scanner has to
    // find out by itself and report once the queue runs.
    BluetoothManager later(world.makeCentralManager(), time, &alerts);
    laterListener.listen(later);
    time.runDue();
    EXPECT_EQ(laterListener.availability, std::vector<bool>{true});
}

TEST_F(BluetoothManagerTest, OtherStatesAreNotReportedAndStopTheScan)
{
    powerOn();
    world.setBluetoothState(RadioState::off);
    hear(1, QStringLiteral("Buds"), -60);
    time.runDue();
    // Still the single report from powering on: switching off by itself tells the listener
    // nothing.
    EXPECT_EQ(listener.availability, std::vector<bool>{true});
    EXPECT_TRUE(listener.updates.isEmpty());
}

TEST_F(BluetoothManagerTest, NamelessPeripheralsAreNeverListedButRenewTheScan)
{
    powerOn();
    for (int i = 0; i < 3; ++i) {
        hear(1, std::nullopt, -50);
    }
    time.runDue();
    EXPECT_TRUE(listener.updates.isEmpty());
    EXPECT_TRUE(scanner.peripherals().isEmpty());
    // The changed options are the trace of the renewed scan, which began without any.
    EXPECT_EQ(radio().lastScanOptions(), CentralManager::ScanOptions::noDuplicates);
}

TEST_F(BluetoothManagerTest, KeepsOrderOfFirstDiscoveryWithTheNewestSignal)
{
    powerOn();
    hear(1, QStringLiteral("Buds"), -60);
    hear(2, QStringLiteral("Watch"), -70);
    // Heard again, the first peripheral gets its new signal in its old place: -60 becomes -50,
    // still ahead of the watch.
    hear(1, QStringLiteral("Buds"), -50);
    EXPECT_TRUE(listener.updates.isEmpty()) << "the update is queued, not immediate";
    time.runDue();
    // One notification per discovery.
    ASSERT_EQ(listener.updates.size(), 3);
    EXPECT_EQ(lastList(), (Rows{{QStringLiteral("Buds"), -50}, {QStringLiteral("Watch"), -70}}));
    // Each discovery asks for a connection, also for a peripheral already listed.
    EXPECT_EQ(world.connectRequests(), (QList<QUuid>{uuid(1), uuid(2), uuid(1)}));
}

// Entries are told apart by their identifier, so equal names do not merge.
TEST_F(BluetoothManagerTest, TwoPeripheralsWithOneNameAreTwoEntries)
{
    powerOn();
    hear(1, QStringLiteral("Buds"), -60);
    hear(2, QStringLiteral("Buds"), -61);
    time.runDue();
    EXPECT_EQ(lastList(), (Rows{{QStringLiteral("Buds"), -60}, {QStringLiteral("Buds"), -61}}));
}

TEST_F(BluetoothManagerTest, NameThatDisappearsShowsAsNoName)
{
    powerOn();
    hear(1, QStringLiteral("Buds"), -60);
    time.runDue();
    hear(1, std::nullopt, -40); // ignored as a discovery, but the peripheral has no name now
    // A nameless discovery sends no update, so another peripheral must be heard to bring out a new
    // list.
    hear(2, QStringLiteral("Watch"), -70);
    time.runDue();
    // The signal stays at -60 because the discovery at -40 was ignored, but the name is the
    // peripheral's present one, hence the placeholder.
    EXPECT_EQ(lastList(), (Rows{{QStringLiteral("no name"), -60}, {QStringLiteral("Watch"), -70}}));
    EXPECT_EQ(listener.updates.constLast().constFirst()->oldName, QStringLiteral("no name"));
}

TEST_F(BluetoothManagerTest, ConnectionStateReachesTheNextList)
{
    powerOn();
    hear(1, QStringLiteral("Headphones"), -60, PeripheralState::connected);
    hear(2, QStringLiteral("Watch"), -70, PeripheralState::connecting);
    time.runDue();
    // 2 stands for connected and 1 for connecting.
    EXPECT_EQ(listener.updates.constLast()[0]->isConnecting, 2);
    EXPECT_EQ(listener.updates.constLast()[1]->isConnecting, 1);
}

TEST_F(BluetoothManagerTest, EmptiedListStartsAgainFromNewDiscoveries)
{
    powerOn();
    hear(1, QStringLiteral("Buds"), -60);
    hear(2, QStringLiteral("Watch"), -70);
    time.runDue();
    // Forgets the order as well: the watch, second before, is heard first afterwards and now leads
    // the list.
    scanner.clearPeripherals();
    hear(2, QStringLiteral("Watch"), -65);
    time.runDue();
    EXPECT_EQ(lastList(), (Rows{{QStringLiteral("Watch"), -65}}));
    hear(1, QStringLiteral("Buds"), -55);
    time.runDue();
    EXPECT_EQ(lastList(), (Rows{{QStringLiteral("Watch"), -65}, {QStringLiteral("Buds"), -55}}));
}

TEST_F(BluetoothManagerTest, HostileNamesPassThroughAsText)
{
    powerOn();
    // Malformed bytes, a long name, control characters, direction marks, markup and half a
    // surrogate pair. Names must come through unescaped and unshortened, so whatever displays them
    // has to treat them as plain text.
    const QString names[] = {
        QString::fromUtf8("\xff\xfe broken UTF-8 \xc3"),
        QString(248, QChar(u'W')),
        QStringLiteral("\x01\x1b[31mred\x07\n\t"),
        QStringLiteral("\u202Eevil\u202C \u2066x\u2069"),
        QStringLiteral("<b>bold</b> &amp; <img src=x onerror=alert(1)>"),
        QString(QChar(0xD800)) + QStringLiteral(" lone surrogate"),
    };
    int n = 0;
    for (const QString& name : names) {
        // Each name gets an identifier of its own, 1 to 6, so they form six entries in the order
        // of the array and can be compared by index.
        hear(++n, name, -60);
    }
    time.runDue();
    ASSERT_EQ(listener.updates.constLast().size(), std::size(names));
    for (qsizetype i = 0; i < qsizetype(std::size(names)); ++i) {
        EXPECT_EQ(listener.updates.constLast()[i]->name, names[i]);
        EXPECT_EQ(listener.updates.constLast()[i]->oldName, names[i]);
    }
}

TEST_F(BluetoothManagerTest, QueuedStepsDoNotOutliveTheScanner)
{
    powerOn();
    {
        BluetoothManager shortLived(world.makeCentralManager(), time, &alerts);
        // Lets the second scanner finish starting, so that it too has a step queued when the
        // peripheral is heard.
        time.runDue();
        hear(1, QStringLiteral("Buds"), -60);
    }
    time.runDue(); // would touch the destroyed scanner
    // The one update is from the fixture's scanner; the destroyed one added nothing.
    EXPECT_EQ(listener.updates.size(), 1);
}

struct AccessCase
{
    const char* label;
    RadioState state;
    // When false, the check is given a null screen.
    bool withScreen;
    // Covers the report of unavailability too: the two come together or not at all.
    bool alerted;
};

class CheckBluetoothAccess : public BluetoothManagerTest,
                             public ::testing::WithParamInterface<AccessCase>
{};

TEST_P(CheckBluetoothAccess, AlertsOverTheScreenWhenOffOrNotPermitted)
{
    const AccessCase& c = GetParam();
    world.setBluetoothState(c.state);
    time.runDue();
    // Drops what the change of state itself reported, so only the checks below are counted.
    listener.availability.clear();
    QObject screen;
    scanner.checkBluetoothAccess(c.withScreen ? &screen : nullptr);
    // The second call shows that a check is not remembered as done: each one reports and alerts
    // anew.
    scanner.checkBluetoothAccess(c.withScreen ? &screen : nullptr);
    if (c.alerted) {
        EXPECT_EQ(listener.availability, (std::vector<bool>{false, false}));
        EXPECT_EQ(alerts.bluetoothAlerts, (QList<QObject*>{&screen, &screen}));
        EXPECT_EQ(alerts.bluetoothStates, (QList<RadioState>{c.state, c.state}));
    } else {
        EXPECT_TRUE(listener.availability.empty());
        EXPECT_TRUE(alerts.bluetoothAlerts.isEmpty());
    }
}

// An unknown state raises nothing yet, as the radio may still answer. Without a screen there is no
// place for an alert, and then unavailability is not reported either.
INSTANTIATE_TEST_SUITE_P(
    States, CheckBluetoothAccess,
    ::testing::Values(AccessCase{"powered off", RadioState::off, true, true},
                      AccessCase{"unauthorized", RadioState::notPermitted, true, true},
                      AccessCase{"powered on", RadioState::on, true, false},
                      AccessCase{"unknown", RadioState::unknown, true, false},
                      AccessCase{"no service", RadioState::noService, true, true},
                      AccessCase{"no adapter", RadioState::noAdapter, true, true},
                      AccessCase{"off without screen", RadioState::off, false, false}),
    LabelName());

TEST_F(BluetoothManagerTest, ACheckMadeBeforeTheRadioAnsweredIsFinishedByItsAnswer)
{
    QObject screen;
    scanner.checkBluetoothAccess(&screen);
    // The radio has given no state so far, so the check stays open instead of alerting.
    EXPECT_TRUE(alerts.bluetoothAlerts.isEmpty());
    world.setBluetoothState(RadioState::noAdapter);
    // The answer itself completes the check, on the screen it was made for, without the queue
    // being run.
    EXPECT_EQ(alerts.bluetoothAlerts, QList<QObject*>{&screen});
    EXPECT_EQ(alerts.bluetoothStates, QList<RadioState>{RadioState::noAdapter});
    EXPECT_EQ(listener.availability, std::vector<bool>{false});

    // Answered: later changes wait for the next check, as they do for a radio switched off.
    world.setBluetoothState(RadioState::on);
    EXPECT_EQ(listener.availability, (std::vector<bool>{false, true}));
    world.setBluetoothState(RadioState::noService);
    EXPECT_EQ(alerts.bluetoothAlerts.size(), 1);

    // A radio that answers "on" finishes the check without an alert.
    world.setBluetoothState(RadioState::unknown);
    // Opens a new check while the state is unknown, so the next answer settles it.
    scanner.checkBluetoothAccess(&screen);
    world.setBluetoothState(RadioState::on);
    EXPECT_EQ(alerts.bluetoothAlerts.size(), 1);
}

TEST_F(BluetoothManagerTest, ForgetsAScreenThatWentAway)
{
    world.setBluetoothState(RadioState::off);
    {
        QObject screen;
        // The scanner keeps the screen beyond this call, and the screen is destroyed at the end of
        // the scope.
        scanner.checkBluetoothAccess(&screen);
    }
    // Must have turned null by itself; a plain pointer would still hold the old address.
    EXPECT_EQ(scanner.viewControllerToShow, nullptr);
}

} // namespace

namespace {

TEST_F(BluetoothManagerTest, ConnectionRequestsKeepABoundedHistory)
{
    powerOn();
    // Ten discoveries more than the history holds, each asking for a connection, so the ten oldest
    // requests must drop out.
    for (int i = 0; i < SimulatedWorld::connectRequestHistory + 10; ++i) {
        hear(i % 3, QStringLiteral("Buds"), -60);
        time.runDue();
    }
    EXPECT_EQ(world.connectRequests().size(), SimulatedWorld::connectRequestHistory);
    // The loop's last index is the history's length plus 9, and identifiers repeat every three,
    // which gives the newest request. Dropping from the wrong end would lose it.
    EXPECT_EQ(world.connectRequests().constLast(),
              uuid((SimulatedWorld::connectRequestHistory + 9) % 3));
}

} // namespace
