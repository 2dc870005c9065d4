// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Managers/DeviceManager.h"

#include "Managers/DeviceDatabase.h"
#include "Managers/DeviceRepository.h"
#include "Managers/LocationManager.h"
#include "PipelineFixture.h"
#include "SideConnection.h"

#include <QTemporaryDir>

// Beside the type, where failures look for it.
inline void PrintTo(const Advertisement& heard, std::ostream* out)
{
    *out << heard.id.data1 << ' ' << heard.name.toStdString() << ' ' << heard.rssi << "dBm state "
         << static_cast<int>(heard.state);
}

namespace {

using namespace std::chrono_literals;

// Runs a real DeviceManager, with its scanner, location manager and SQLite store, against the
// simulated world, clock and alerts inherited from SimulatedWorldTest. A test saves devices, sets
// a position, lets advertisements be heard and then moves the clock; an advertisement is handled
// once runDue or advance lets waiting work run. The devicesChanged lists are collected in lists,
// which lastRows and lastDevice read. What the manager wrote is checked through store, a second
// repository on the same database.
class DeviceManagerTest : public SimulatedWorldTest
{
protected:
    DeviceManagerTest()
    {
        // Made before the radio is powered on, so that no list caused by that is missed.
        // Destroying the returned object ends the subscription.
        subscription =
            connected(&manager, &DeviceManager::devicesChanged,
                      [this](const DeviceManager::DeviceList& list) { lists.append(list); });
        time.runDue();
        powerOn();
    }

    /// A saved device, as the store holds it.
    void save(int n, const std::optional<QString>& name, std::optional<Location> where = {})
    {
        ASSERT_TRUE(store.add(Device(uuid(n), name, std::nullopt, where)));
    }

    void givePosition(Location where)
    {
        world.setPositionsPermission(PositionsPermission::permitted);
        world.updatePositions({where});
    }

    /// (id number, tracked) of each row of the last list.
    std::vector<std::pair<uint, bool>> lastRows() const
    {
        // Reduces a row to data1 of its id, which is the number given to uuid: device 3, heard but
        // not saved, gives {3, false}. At least one list must have arrived, since constLast needs
        // a non-empty list.
        std::vector<std::pair<uint, bool>> rows;
        for (const DeviceTrackedModel& row : lists.constLast()) {
            rows.emplace_back(row.device->id.data1, row.isTracked);
        }
        return rows;
    }

    // Returns a reference into the newest list. It stays valid when later lists arrive, because
    // lists is only appended to and so keeps the older devices alive.
    const Device& lastDevice(int n) const
    {
        for (const DeviceTrackedModel& row : lists.constLast()) {
            if (row.device->id == uuid(n)) {
                return *row.device;
            }
        }
        // Thrown rather than asserted, because GoogleTest's fatal assertions need a function that
        // returns void.
        throw std::runtime_error("device not listed");
    }

    using Rows = std::vector<std::pair<uint, bool>>;

    // Declared first and so destroyed last: the database file lives in it, and the members below
    // may still use it while they go.
    QTemporaryDir folder;
    DeviceDatabase storeManager{folder.filePath(QStringLiteral("Wendlebrook.sqlite"))};
    DeviceRepository store{storeManager};
    BluetoothManager scanner{world.makeCentralManager(), time, &alerts};
    std::unique_ptr<PlatformLocationManager> positions = world.makeLocationManager();
    // Has a repository of its own on storeManager, so it works on the same database as the member
    // store.
    DeviceManager manager{scanner, std::make_unique<LocationManager>(*positions, &alerts),
                          std::make_unique<DeviceRepository>(storeManager), time, time};
    QList<DeviceManager::DeviceList> lists;
    // Declared after lists and manager so that it is destroyed before them: no callback can append
    // to a list that is already gone.
    std::unique_ptr<QObject> subscription;
};

// The ids are heard in the order 3, 1, 2, which neither id nor signal strength would give: both
// sort to 1, 2, 3. The last discovery needs only runDue, because a whole interval has passed since
// the second list.
TEST_F(DeviceManagerTest, WithoutSavedDevicesListsTheScanInDiscoveryOrder)
{
    // Each discovery a list interval apart, so that each has a list of its own.
    hear(3, QStringLiteral("Speaker"), -70);
    time.advance(DeviceManager::listInterval);
    hear(1, QStringLiteral("Buds"), -60);
    time.advance(DeviceManager::listInterval);
    hear(2, QStringLiteral("Watch"), -65);
    time.runDue();
    ASSERT_EQ(lists.size(), 3);
    EXPECT_EQ(lastRows(), (Rows{{3, false}, {1, false}, {2, false}}));
}

TEST_F(DeviceManagerTest, UnsavedDevicesFirstThenSavedInStoreOrderEachOnce)
{
    save(5, QStringLiteral("Keys"));
    save(4, QStringLiteral("Buds"));
    hear(4, QStringLiteral("AirBuds"), -60);
    hear(1, QStringLiteral("Watch"), -65);
    // Heard twice and also saved, yet device 4 must fill a single row, in the saved part. That
    // part runs 5, 4 as saved, not 4, 5 by id.
    hear(4, QStringLiteral("AirBuds"), -61);
    time.runDue();
    EXPECT_EQ(lastRows(), (Rows{{1, false}, {5, true}, {4, true}}));
}

TEST_F(DeviceManagerTest, SavedDeviceOutOfRangeIsListedAsStored)
{
    // Not heard in this test, so its row can come from the store alone: name and position are
    // there, signal and connection state are not.
    save(7, QStringLiteral("Keys"), Location{48.1, 11.5});
    hear(1, QStringLiteral("Watch"), -65);
    time.runDue();
    const Device& keys = lastDevice(7);
    EXPECT_EQ(keys.name, QStringLiteral("Keys"));
    EXPECT_EQ(keys.location, (Location{48.1, 11.5}));
    EXPECT_FALSE(keys.rssi);
    EXPECT_FALSE(keys.isConnecting);
}

TEST_F(DeviceManagerTest, SavedDeviceInRangeIsStampedWithPositionAndTimeAndStored)
{
    save(4, QStringLiteral("My buds"), Location{1, 1});
    givePosition(Location{52.52, 13.405});
    hear(4, QStringLiteral("AirPods Pro"), -58, PeripheralState::connected);
    time.runDue();

    const Device& buds = lastDevice(4);
    // The user's name stays in name while the advertised one goes to oldName. Only the advertised
    // name has the word Pods in it, and the kind is expected to be pods.
    EXPECT_EQ(buds.name, QStringLiteral("My buds"));
    EXPECT_EQ(buds.oldName, QStringLiteral("AirPods Pro"));
    EXPECT_EQ(buds.kind(), DeviceKind::pods);
    EXPECT_EQ(buds.rssi, -58);
    EXPECT_EQ(buds.isConnecting, 2);
    EXPECT_EQ(buds.location, (Location{52.52, 13.405}));
    // runDue handles what is waiting without moving the clock, so the moment of hearing is still
    // now.
    EXPECT_EQ(buds.lastScanned, time.now());

    // The stamp is in the list at once but reaches the store only after this delay.
    time.advance(DeviceManager::storeWriteDelay);
    const QList<DevicePtr> stored = store.fetchAll();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0]->location, (Location{52.52, 13.405}));
    ASSERT_TRUE(stored[0]->lastScanned);
    EXPECT_LE(std::abs(stored[0]->lastScanned->msecsTo(*buds.lastScanned)), 1);
    EXPECT_EQ(stored[0]->name, QStringLiteral("My buds")) << "the stored name is kept";
}

TEST_F(DeviceManagerTest, WithoutPositionSavedDeviceInRangeIsNeitherStampedNorStored)
{
    save(4, QStringLiteral("My buds"), Location{1, 1});
    // A fix is offered but permission is refused, so there is no position to stamp with and the
    // old 1, 1 must stay.
    world.setPositionsPermission(PositionsPermission::refused);
    world.updatePositions({Location{52.52, 13.405}});
    hear(4, QStringLiteral("Buds"), -58);
    time.runDue();
    EXPECT_EQ(lastDevice(4).rssi, -58);
    EXPECT_EQ(lastDevice(4).location, (Location{1, 1})) << "where it was last heard with a fix";
    EXPECT_FALSE(lastDevice(4).lastScanned);
    // Store writes are delayed, so the store is read after a wait; read at once, it would look
    // untouched in any case.
    time.advance(5s);
    EXPECT_EQ(store.fetchAll()[0]->location, (Location{1, 1}));
    EXPECT_FALSE(store.fetchAll()[0]->lastScanned);
}

TEST_F(DeviceManagerTest, ASavedDeviceIsStampedOnlyByItsOwnAdvertisements)
{
    save(4, QStringLiteral("Buds"), Location{1, 1});
    // The third value is the accuracy of the fix; place leaves it out, which lets the checks below
    // compare the coordinates alone.
    givePosition(Location{52.52, 13.405, 12});
    hear(4, QStringLiteral("Pods"), -58);
    time.runDue();
    const QDateTime heardAt = time.now();
    // The user walks away; only the television is heard, every second.
    for (int second = 1; second <= 30; ++second) {
        // Each second moves the user 0.0002 degrees north, to 52.526 after 30 seconds. A stamp
        // renewed by the television's advertisements would show one of these positions and a later
        // time.
        world.updatePositions({Location{52.52 + second * 0.0002, 13.405, 5}});
        hear(1, QStringLiteral("Living Room TV"), -80);
        time.advance(1s);
    }

    const Device& buds = lastDevice(4);
    EXPECT_FALSE(buds.rssi) << "not heard in the last look";
    ASSERT_TRUE(buds.location);
    EXPECT_EQ(buds.location->place(), (Location{52.52, 13.405}));
    EXPECT_EQ(buds.lastScanned, heardAt);
    const QList<DevicePtr> stored = store.fetchAll();
    ASSERT_EQ(stored.size(), 1);
    ASSERT_TRUE(stored[0]->location);
    EXPECT_EQ(stored[0]->location->place(), (Location{52.52, 13.405}));
    EXPECT_EQ(stored[0]->lastScanned, heardAt);
}

TEST_F(DeviceManagerTest, AStampIsTheFixCurrentWhenTheDeviceWasHeard)
{
    save(4, QStringLiteral("Buds"));
    givePosition(Location{52.52, 13.405, 12});
    // The television uses up the list that may come at once, so the one with device 4 has to wait.
    hear(1, QStringLiteral("Living Room TV"), -80);
    time.runDue();
    // Heard while the next list waits for its interval; the user has moved on by then.
    hear(4, QStringLiteral("Pods"), -58);
    time.runDue();
    ASSERT_EQ(lists.size(), 1);
    givePosition(Location{52.53, 13.405, 5});
    time.advance(DeviceManager::listInterval);
    ASSERT_EQ(lists.size(), 2);
    // Taken when the list went out, the stamp would be 52.53 with an accuracy of 5.
    EXPECT_EQ(lastDevice(4).location, (Location{52.52, 13.405, 12})) << "with the fix's accuracy";
}

TEST_F(DeviceManagerTest, OnlyDevicesHeardInTheLastLookHaveASignal)
{
    save(4, QStringLiteral("Buds"));
    givePosition(Location{52.52, 13.405});
    hear(4, QStringLiteral("Pods"), -58);
    hear(2, QStringLiteral("Watch"), -70);
    time.runDue();
    EXPECT_EQ(lastDevice(4).rssi, -58);
    EXPECT_EQ(lastDevice(2).rssi, -70);

    // Scanning without pause, a look is the last ten seconds.
    time.advance(RadioRange::continuousLook);
    // At exactly the length of a look, devices 4 and 2 still count as heard, so the limit is
    // inclusive. The television is heard only to bring a new list.
    hear(1, QStringLiteral("Living Room TV"), -80);
    time.runDue();
    EXPECT_EQ(lastDevice(4).rssi, -58);
    EXPECT_EQ(lastDevice(2).rssi, -70);

    // One second past the look, both devices lose their signal. Device 2, which is not saved,
    // still keeps its row, and device 4 its stamped position.
    time.advance(1s);
    hear(1, QStringLiteral("Living Room TV"), -80);
    time.runDue();
    EXPECT_EQ(lastDevice(1).rssi, -80);
    EXPECT_FALSE(lastDevice(2).rssi) << "listed until forgotten, without a distance";
    EXPECT_FALSE(lastDevice(4).rssi);
    EXPECT_FALSE(lastDevice(4).isConnecting);
    EXPECT_EQ(lastDevice(4).location, (Location{52.52, 13.405})) << "where it was heard";

    hear(4, QStringLiteral("Pods"), -61);
    time.advance(DeviceManager::listInterval);
    EXPECT_EQ(lastDevice(4).rssi, -61) << "back in range";
}

TEST_F(DeviceManagerTest, SavedRecordWithoutNameInRangeHasNoName)
{
    save(4, std::nullopt);
    hear(4, QStringLiteral("Buds"), -58);
    time.runDue();
    // A missing name stays missing in the list and is not filled in from the advertisement. Read
    // straight from the store, such a device is called "no name", as expectDevice in
    // DeviceRepositoryTest.cpp checks.
    EXPECT_EQ(lastDevice(4).name, std::nullopt);
    EXPECT_EQ(lastDevice(4).oldName, QStringLiteral("Buds"));
}

TEST_F(DeviceManagerTest, BurstOfAdvertisementsStoresTheNewestPositionOnce)
{
    save(4, QStringLiteral("Buds"));
    world.setPositionsPermission(PositionsPermission::permitted);
    // The device is heard at 0, 100, 200, 300 and 400 ms, at latitudes 10 to 14. At 500 ms the
    // store has none of them; once the delay has passed it holds 14, the last.
    for (int i = 0; i < 5; ++i) {
        world.updatePositions({Location{10.0 + i, 20}});
        hear(4, QStringLiteral("Buds"), -60);
        time.advance(100ms);
    }
    EXPECT_FALSE(store.fetchAll()[0]->location) << "not written before the delay";
    time.advance(DeviceManager::storeWriteDelay);
    EXPECT_EQ(store.fetchAll()[0]->location, (Location{14, 20}));
}

TEST_F(DeviceManagerTest, PendingPositionsAreWrittenWhenTheManagerGoesAway)
{
    save(4, QStringLiteral("Buds"));
    {
        BluetoothManager otherScanner(world.makeCentralManager(), time, &alerts);
        DeviceManager shortLived(otherScanner, std::make_unique<LocationManager>(*positions),
                                 std::make_unique<DeviceRepository>(storeManager), time, time);
        givePosition(Location{3, 4});
        time.runDue();
        hear(4, QStringLiteral("Buds"), -60);
        time.runDue();
    }
    // The clock has not moved since the device was heard, so no delayed write can have run: the
    // position was stored as shortLived was destroyed.
    EXPECT_EQ(store.fetchAll()[0]->location, (Location{3, 4}));
}

TEST_F(DeviceManagerTest, EveryListCarriesNewDeviceObjects)
{
    save(4, QStringLiteral("Buds"));
    hear(1, QStringLiteral("Watch"), -65);
    time.advance(DeviceManager::listInterval);
    hear(4, QStringLiteral("Buds"), -60);
    time.runDue();
    ASSERT_EQ(lists.size(), 2);
    // Compares each device of the first list with each of the second. Their addresses can be
    // compared because lists keeps both alive, so none is freed and used again.
    for (qsizetype i = 0; i < lists[0].size(); ++i) {
        for (const DeviceTrackedModel& later : lists[1]) {
            EXPECT_NE(lists[0][i].device.get(), later.device.get());
        }
    }
}

/// When each scan list came, after the test's start, and the signal of device 1 in it.
struct ScanListDelivery
{
    qint64 at;
    int rssi;
    friend bool operator==(const ScanListDelivery&, const ScanListDelivery&) = default;
};

struct ScanListCase
{
    const char* label;
    /// When device 1 is heard, in milliseconds from the start; each time a dBm weaker.
    std::vector<qint64> heardAt;
    std::vector<ScanListDelivery> expected;
};

// The fixture is already a GoogleTest class, so the parameter is added through WithParamInterface;
// TestWithParam would bring in a second Test base.
class ScanListPace : public DeviceManagerTest, public ::testing::WithParamInterface<ScanListCase>
{};

TEST_P(ScanListPace, AtMostOneListASecondTheLatest)
{
    std::vector<ScanListDelivery> delivered;
    const QDateTime start = time.now();
    const auto screen = connected(
        &manager, &DeviceManager::scanListChanged, [&](const DeviceManager::DeviceList& list) {
            ASSERT_FALSE(list.isEmpty());
            delivered.push_back({start.msecsTo(time.now()), list[0].device->rssi.value_or(0)});
        });
    int rssi = -40;
    for (const qint64 at : GetParam().heardAt) {
        // Moves on by the difference: with 200 ms gone and 400 as the next time, by 200 ms. The
        // times of a case must therefore not go backwards.
        time.advance(std::chrono::milliseconds(at - start.msecsTo(time.now())));
        // Lowered before use, so the first advertisement has -41 and the fourth -44, and a list
        // tells by its signal which advertisement it shows.
        hear(1, QStringLiteral("Buds"), --rssi);
        time.runDue();
    }
    time.advance(5s);
    EXPECT_EQ(delivered, GetParam().expected);
}

// In the steady stream, the advertisements at 0, 300, 600 and 900 ms carry -41 to -44: the first
// is shown at once, the fourth at 1000 ms. The one at 1800 ms carries -47 and is shown at 2000;
// the one at 2100 ms carries -48 and waits until 3000. In the last case more than a second has
// passed by 2500 ms, so nothing has to wait.
INSTANTIATE_TEST_SUITE_P(
    Heard, ScanListPace,
    ::testing::Values(
        ScanListCase{"first at once", {0}, {{0, -41}}},
        ScanListCase{"latest of a quiet second", {0, 200, 400, 600}, {{0, -41}, {1000, -44}}},
        ScanListCase{"steady stream",
                     {0, 300, 600, 900, 1200, 1500, 1800, 2100},
                     {{0, -41}, {1000, -44}, {2000, -47}, {3000, -48}}},
        ScanListCase{"after a quiet second at once", {0, 2500}, {{0, -41}, {2500, -42}}}),
    LabelName());

TEST_F(DeviceManagerTest, AManagerThatGoesDropsItsWaitingScanList)
{
    BluetoothManager otherScanner(world.makeCentralManager(), time, &alerts);
    std::vector<int> delivered;
    {
        DeviceManager shortLived(otherScanner, std::make_unique<LocationManager>(*positions),
                                 std::make_unique<DeviceRepository>(storeManager), time, time);
        const auto screen = connected(&shortLived, &DeviceManager::scanListChanged,
                                      [&](const DeviceManager::DeviceList& list) {
                                          delivered.push_back(list[0].device->rssi.value_or(0));
                                      });
        time.runDue();
        hear(1, QStringLiteral("Buds"), -60);
        time.runDue();
        // The first list went out at once. 200 ms later the next one has to wait for the second to
        // end, and the manager is destroyed before that.
        time.advance(200ms);
        hear(1, QStringLiteral("Buds"), -61);
        time.runDue();
    }
    // The clock outlives the manager, so work left waiting on it would run here.
    time.advance(5s);
    EXPECT_EQ(delivered, std::vector<int>{-60});
}

TEST_F(DeviceManagerTest, LateSubscriberSeesNothingUntilTheNextDiscovery)
{
    hear(1, QStringLiteral("Watch"), -65);
    time.runDue();
    QList<DeviceManager::DeviceList> late;
    const auto lateSubscription =
        connected(&manager, &DeviceManager::devicesChanged,
                  [&](const DeviceManager::DeviceList& list) { late.append(list); });
    // Time alone brings no list, and the one published before the subscription is not repeated for
    // a late listener.
    time.advance(5s);
    EXPECT_TRUE(late.isEmpty());
    hear(1, QStringLiteral("Watch"), -60);
    time.runDue();
    EXPECT_EQ(late.size(), 1);
}

TEST_F(DeviceManagerTest, PublishesAvailabilityToEveryScreenThatListens)
{
    // The scan list, the find screen and the map all hear it, whoever subscribed last.
    std::vector<bool> scan;
    std::vector<bool> map;
    auto scanSubscription = connected(&manager, &DeviceManager::bluetoothAvailabilityChanged,
                                      [&](bool available) { scan.push_back(available); });
    const auto mapSubscription = connected(&manager, &DeviceManager::bluetoothAvailabilityChanged,
                                           [&](bool available) { map.push_back(available); });
    world.setBluetoothState(RadioState::off);
    QObject screen;
    // The false goes with this check. The second round below switches the radio off and on without
    // one, and there the map gets only true.
    scanner.checkBluetoothAccess(&screen);
    world.setBluetoothState(RadioState::on);
    EXPECT_EQ(scan, (std::vector<bool>{false, true}));
    EXPECT_EQ(map, (std::vector<bool>{false, true}));

    scanSubscription.reset();
    world.setBluetoothState(RadioState::off);
    world.setBluetoothState(RadioState::on);
    EXPECT_EQ(scan.size(), 2u);
    EXPECT_EQ(map, (std::vector<bool>{false, true, true}));
}

TEST_F(DeviceManagerTest, EveryAdvertisementIsPublishedWithItsOwnValuesWhileListsWait)
{
    std::vector<Advertisement> heard;
    const auto follower = connected(&manager, &DeviceManager::advertisementHeard,
                                    [&](const Advertisement& a) { heard.push_back(a); });
    hear(1, QStringLiteral("Buds"), -60, PeripheralState::connected);
    hear(2, QStringLiteral("Watch"), -70);
    hear(1, QStringLiteral("Buds Pro"), -50, PeripheralState::connecting);
    // Without a name, device 3 is not published: four advertisements are heard and three expected.
    // Device 1 is among them twice, each time with the values of that moment.
    hear(3, std::nullopt, -40);
    time.runDue();
    EXPECT_EQ(heard, (std::vector<Advertisement>{
                         {uuid(1), QStringLiteral("Buds"), -60, PeripheralState::connected},
                         {uuid(2), QStringLiteral("Watch"), -70, PeripheralState::disconnected},
                         {uuid(1), QStringLiteral("Buds Pro"), -50, PeripheralState::connecting},
                     }));
    EXPECT_EQ(lists.size(), 1) << "the list waits for its interval";
}

TEST_F(DeviceManagerTest, WritesByAnotherConnectionAreSeenAtTheNextList)
{
    save(4, QStringLiteral("Buds"));
    hear(1, QStringLiteral("Watch"), -65);
    time.runDue();
    ASSERT_EQ(lastRows(), (Rows{{1, false}, {4, true}}));

    // A second instance renames one saved device and saves the watch.
    SideConnection other(storeManager.databasePath());
    // Ids are stored as the 16 bytes of toRfc4122, so a write by hand must use the same form to
    // find the row.
    other.exec(QStringLiteral("UPDATE Device SET name = ? WHERE id = ?"),
               {QStringLiteral("Kitchen buds"), uuid(4).toRfc4122()});
    other.exec(QStringLiteral("INSERT INTO Device (id, name) VALUES (?, ?)"),
               {uuid(1).toRfc4122(), QStringLiteral("My watch")});
    time.advance(DeviceManager::listInterval);
    hear(2, QStringLiteral("Keys"), -70);
    time.runDue();

    // The watch moves from the unsaved rows to the end of the saved ones, since it was inserted
    // after device 4. Hearing device 2 brought the list in which the other instance's changes
    // appear.
    EXPECT_EQ(lastRows(), (Rows{{2, false}, {4, true}, {1, true}}));
    EXPECT_EQ(lastDevice(4).name, QStringLiteral("Kitchen buds"));
    EXPECT_EQ(lastDevice(1).name, QStringLiteral("My watch"));
    EXPECT_EQ(lastDevice(1).rssi, -65) << "in range";
}

struct StreamCase
{
    const char* label;
    /// When each advertisement of the followed device is heard, in milliseconds from the start;
    /// several at one moment are heard before any of them is handled.
    std::vector<qint64> at;
    /// Other devices, heard with the first advertisement.
    int crowd = 0;

    friend void PrintTo(const StreamCase& c, std::ostream* out) { *out << c.label; }
};

class CoalescedLists : public DeviceManagerTest, public ::testing::WithParamInterface<StreamCase>
{};

TEST_P(CoalescedLists, EachListHasTheLatestSignalAndNoChangeWaitsLongerThanTheInterval)
{
    // Advertisements of the followed device (each with a signal of its own) and lists (with the
    // signal they show and their length), in the order they happened.
    struct Happening
    {
        qint64 at;
        bool isList;
        int rssi;
        // Rows of a list; an advertisement leaves it at 0.
        qsizetype length = 0;
    };
    std::vector<Happening> log;
    const QDateTime start = time.now();
    const auto recorder = connected(
        &manager, &DeviceManager::devicesChanged, [&](const DeviceManager::DeviceList& list) {
            // The whole crowd is heard before anything is handled, so even the first list must be
            // complete: 2501 rows in the last case.
            ASSERT_EQ(list.size(), GetParam().crowd + 1);
            ASSERT_EQ(list[0].device->id, uuid(1));
            log.push_back(
                {start.msecsTo(time.now()), true, list[0].device->rssi.value_or(0), list.size()});
        });
    // Each advertisement is a dBm weaker than the one before, so the signal works as a serial
    // number; with every(1, 450) it runs from -31 to -481.
    int rssi = -30;
    for (const qint64 at : GetParam().at) {
        // The clock is moved only to a later moment. For equal times there is no advance, so the
        // five advertisements of the first case wait together before any is handled.
        if (const qint64 now = start.msecsTo(time.now()); at > now) {
            time.advance(std::chrono::milliseconds(at - now));
        }
        hear(1, QStringLiteral("Buds"), --rssi);
        log.push_back({at, false, rssi});
        // The log has one entry just after the first advertisement, so the crowd is heard once, at
        // that moment. Ids from 1000 up keep it apart from device 1.
        for (int n = 0; log.size() == 1 && n < GetParam().crowd; ++n) {
            hear(1000 + n, QStringLiteral("Watch"), -70);
        }
    }
    time.advance(5s);

    std::optional<int> latest;
    // The list before, and the interval that followed it.
    std::optional<qint64> previousList;
    // Zero before the first list: the first advertisement must be shown at the very moment it is
    // heard.
    qint64 interval = 0;
    for (auto happening = log.cbegin(); happening != log.cend(); ++happening) {
        if (!happening->isList) {
            latest = happening->rssi;
            const auto list = std::find_if(happening + 1, log.cend(),
                                           [](const Happening& h) { return h.isList; });
            ASSERT_NE(list, log.cend()) << "the advertisement at " << happening->at;
            // The upper limit, for the wait of an advertisement; the check further down is the
            // lower limit, for the gap between lists. Together they rule out lists held back as
            // well as lists sent too often.
            EXPECT_LE(list->at - happening->at, interval)
                << "the advertisement at " << happening->at << " waited too long";
            continue;
        }
        EXPECT_EQ(happening->rssi, latest) << "the list at " << happening->at;
        if (previousList) {
            EXPECT_GE(happening->at - *previousList, interval)
                << "the list at " << happening->at << " came too soon";
        }
        previousList = happening->at;
        // The pause depends on the length of the list just shown, so it is worked out anew after
        // each one.
        interval = DeviceManager::intervalAfter(happening->length).count();
    }
}

// Includes until when a step lands on it: every(250, 1000) gives 0, 250, 500, 750 and 1000. The
// step must be positive, or the loop would not end.
std::vector<qint64> every(qint64 step, qint64 until)
{
    std::vector<qint64> times;
    for (qint64 at = 0; at <= until; at += step) {
        times.push_back(at);
    }
    return times;
}

INSTANTIATE_TEST_SUITE_P(
    Streams, CoalescedLists,
    ::testing::Values(StreamCase{"a burst at one moment", {0, 0, 0, 0, 0}},
                      StreamCase{"faster than the interval", every(30, 900)},
                      StreamCase{"much faster than the interval", every(1, 450)},
                      StreamCase{"slower than the interval", every(250, 1000)},
                      StreamCase{"around the end of an interval", {0, 99, 100, 101, 199, 200, 201}},
                      StreamCase{"a pause, then a burst", {0, 10, 20, 700, 700, 700, 705}},
                      StreamCase{"in a crowd that makes lists long", every(30, 1500), 2500}),
    LabelName());

// A watcher runs for days in public places, where phones, watches and tags with rotating
// addresses pass by: what is kept of a passer-by goes once it is no longer heard.

struct SilenceCase
{
    const char* label;
    /// When the device, first heard at 0, is heard again.
    std::optional<std::chrono::milliseconds> heardAgainAt;
    /// It is still kept everywhere then,
    std::chrono::milliseconds keptAt;
    /// and forgotten everywhere by then, a minute's sweep later at most.
    std::chrono::milliseconds forgottenBy;
};

class SilentDevice : public DeviceManagerTest, public ::testing::WithParamInterface<SilenceCase>
{
public:
    /// In the scanner's list, in the last list published, in the simulated radio.
    std::vector<bool> placesHolding(int n) const
    {
        // Looks at the last list only, so for a silent device this turns false only if forgetting
        // it brings a new list.
        bool published = false;
        for (const DeviceTrackedModel& row : lists.constLast()) {
            published = published || row.device->id == uuid(n);
        }
        return {scanner.find(uuid(n)) != nullptr, published, world.peripheral(uuid(n)) != nullptr};
    }

    // Takes a time on the clock's own uptime, not a step, so the times of a case can be used as
    // they are. They must not lie in the past.
    void advanceTo(std::chrono::milliseconds at) { time.advance(at - time.uptime()); }
};

TEST_P(SilentDevice, IsForgottenEverywhereFifteenMinutesAfterItWasLastHeard)
{
    const SilenceCase& c = GetParam();
    hear(1, QStringLiteral("Passer-by"), -80);
    time.runDue();
    if (c.heardAgainAt) {
        // Being heard again has to start the fifteen minutes anew: counted from 0, the device
        // would be gone by 16 minutes, well before it is looked for at 28 min 59 s.
        advanceTo(*c.heardAgainAt);
        hear(1, QStringLiteral("Passer-by"), -82);
        time.runDue();
    }
    advanceTo(c.keptAt);
    EXPECT_EQ(placesHolding(1), (std::vector<bool>{true, true, true}));
    advanceTo(c.forgottenBy);
    EXPECT_EQ(placesHolding(1), (std::vector<bool>{false, false, false}));
}

// Fifteen minutes of silence and up to a minute until the next sweep: kept at 14 min 59 s, gone by
// 16 minutes. Heard again at 14 minutes, both limits move by 14, to 28 min 59 s and 30 minutes.
INSTANTIATE_TEST_SUITE_P(Silences, SilentDevice,
                         ::testing::Values(SilenceCase{"silent from its first advertisement",
                                                       std::nullopt, 15min - 1s, 16min},
                                           SilenceCase{"heard again at 14 minutes", 14min,
                                                       29min - 1s, 30min}),
                         LabelName());

TEST_F(DeviceManagerTest, SavedDeviceIsNeverForgottenWhileUnsavedOnesAre)
{
    save(4, QStringLiteral("My buds"));
    hear(4, QStringLiteral("AirBuds"), -60);
    hear(1, QStringLiteral("Watch"), -65);
    time.runDue();
    // Far beyond the fifteen minutes of silence, so only being saved can keep device 4.
    time.advance(2h);
    EXPECT_TRUE(scanner.find(uuid(4)));
    EXPECT_TRUE(world.peripheral(uuid(4)));
    EXPECT_FALSE(scanner.find(uuid(1)));
    EXPECT_FALSE(world.peripheral(uuid(1)));
    EXPECT_EQ(lastRows(), (Rows{{4, true}}));
}

TEST_F(DeviceManagerTest, BeyondTenThousandUnsavedDevicesTheLongestUnheardGo)
{
    constexpr int crowd = 10000;
    constexpr int keys = 100000;
    // Saved, and the longest unheard of all: it neither goes nor counts.
    save(keys, QStringLiteral("Keys"));
    hear(keys, QStringLiteral("Keys"), -70);
    for (int n = 1; n <= crowd; ++n) {
        hear(n, QStringLiteral("Passer-by"), -80);
    }
    // Heard again: devices 2 and 3 are now the longest unheard.
    hear(1, QStringLiteral("Passer-by"), -75);
    time.runDue();
    ASSERT_EQ(scanner.peripherals().size(), crowd + 1);

    // Two newcomers make 10002 unsaved devices, two over the limit, so the two longest unheard, 2
    // and 3, have to go. With the saved one, 10001 remain.
    hear(crowd + 1, QStringLiteral("Newcomer"), -60);
    hear(crowd + 2, QStringLiteral("Newcomer"), -61);
    time.advance(2s);
    EXPECT_EQ(scanner.peripherals().size(), crowd + 1);
    EXPECT_EQ(lists.constLast().size(), crowd + 1);
    for (const int gone : {2, 3}) {
        EXPECT_FALSE(scanner.find(uuid(gone))) << gone;
        EXPECT_FALSE(world.peripheral(uuid(gone))) << gone;
    }
    // Device 4 would be the next to go and marks where the removal stops; device 1 stays because
    // it was heard again.
    for (const int kept : {keys, 1, 4, crowd, crowd + 1, crowd + 2}) {
        EXPECT_TRUE(scanner.find(uuid(kept))) << kept;
    }
}

} // namespace
