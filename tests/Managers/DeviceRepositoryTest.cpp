// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Managers/DeviceRepository.h"

#include "FolderSnapshot.h"
#include "Managers/DeviceStoreSchema.h"
#include "Managers/StoreContext.h"
#include "SideConnection.h"
#include "TestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Checks the SQLite device store from both ends: what a repository reports through the context it
// shares with others on the same database object, and what a fresh connection reads from the file.
// Changes go into the context and are then saved, so a failed save leaves them pending for the
// next one. A raw side connection plays another instance, blocks writes or prepares odd files.
// Stores that cannot be opened are tried in a child process. Sorted, the three ids run B, A, C,
// unlike the order C, A, B in which the order test inserts them.
const QUuid idA = QUuid::fromString(QStringLiteral("{6E2B3C1A-0D4F-4B8E-9A51-1C2D3E4F5A6B}"));
const QUuid idB = QUuid::fromString(QStringLiteral("{0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F9}"));
const QUuid idC = QUuid::fromString(QStringLiteral("{F3A1B2C3-D4E5-4F60-8172-839405A6B7C8}"));

const Location berlin{52.520008, 13.404954};
// More digits than berlin and a negative latitude, so a rounded or shortened number shows up in an
// exact comparison.
const Location sydney{-33.86881968373, 151.20929456789};

DevicePtr makeDevice(const QUuid& id, std::optional<QString> name = {},
                     std::optional<Location> location = {})
{
    return std::make_shared<Device>(id, std::move(name), std::nullopt, location);
}

/// What a device read from the store must hold: the stored attributes, nothing of the radio.
struct Stored
{
    QUuid id;
    std::optional<QString> name;
    std::optional<Location> location;
    std::optional<QDateTime> lastScanned;
};

// A null device, as value(0) gives for an empty list, is reported here and not dereferenced. The
// assertion leaves only this helper, so the calling test runs on.
void expectDevice(const DevicePtr& device, const Stored& stored)
{
    ASSERT_TRUE(device);
    EXPECT_EQ(device->id, stored.id);
    // A device without a name is shown as "no name", while oldName and newName stay missing. A
    // name that is present but empty is expected as it is, since value_or replaces only a missing
    // one.
    EXPECT_EQ(device->name, stored.name.value_or(QStringLiteral("no name")));
    EXPECT_EQ(device->oldName, stored.name);
    EXPECT_EQ(device->newName, stored.name);
    EXPECT_EQ(device->location, stored.location);
    EXPECT_EQ(device->lastScanned, stored.lastScanned);
    EXPECT_FALSE(device->rssi);
    EXPECT_FALSE(device->isConnecting);
    EXPECT_FALSE(device->streetName);
    EXPECT_FALSE(device->cityName);
    EXPECT_FALSE(device->distanceCoordinate);
}

QList<QUuid> ids(const QList<DevicePtr>& devices)
{
    QList<QUuid> result;
    for (const DevicePtr& device : devices) {
        result.append(device->id);
    }
    return result;
}

/// Collects what the code prints on the console through Qt's message handler.
class ConsoleCapture
{
public:
    // Qt has one message handler for the whole process, so the earlier one is remembered and put
    // back on destruction.
    ConsoleCapture() { previous = qInstallMessageHandler(&ConsoleCapture::handle); }
    ~ConsoleCapture() { qInstallMessageHandler(previous); }
    // Empties the collection as it returns it, so the next call gives only what was printed in
    // between.
    QStringList take() { return std::exchange(lines, {}); }

private:
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        lines.append(message);
    }
    // Static because Qt calls a plain function pointer, which carries no object.
    static inline QStringList lines;
    QtMessageHandler previous;
};

// Gives each test a fresh folder with its own database. repository works through the context of
// manager, onDisk through a new database object; comparing the two tells a pending change from a
// saved one.
class DeviceStore : public ::testing::Test
{
protected:
    QString path() const { return folder.filePath(QStringLiteral("Wendlebrook.sqlite")); }

    /// What a new connection reads from the file, past this process's context.
    QList<DevicePtr> onDisk() const { return DeviceRepository(DeviceDatabase(path())).fetchAll(); }

    /// Expects the same single device through the context and on disk.
    void expectOnlyDevice(const Stored& stored)
    {
        for (const QList<DevicePtr>& devices : {repository.fetchAll(), onDisk()}) {
            ASSERT_EQ(devices.size(), 1);
            expectDevice(devices.first(), stored);
        }
    }

    // Must be declared before manager, whose initializer calls path, which reads folder.
    QTemporaryDir folder;
    DeviceDatabase manager{path()};
    DeviceRepository repository{manager};
};

TEST_F(DeviceStore, EmptyStoreHasNothingToRemoveOrUpdate)
{
    EXPECT_TRUE(repository.fetchAll().isEmpty());
    EXPECT_FALSE(repository.remove(*makeDevice(idA, QStringLiteral("Buds"))));
    // An update does not insert: an unknown device is refused even when it has a position to
    // write.
    EXPECT_FALSE(repository.update(*makeDevice(idA, QStringLiteral("Buds"), berlin)));
    EXPECT_TRUE(repository.fetchAll().isEmpty());
    EXPECT_TRUE(onDisk().isEmpty());
}

struct AddCase
{
    const char* label;
    std::optional<QString> name;
    std::optional<Location> location;
};

class AddedDevice : public DeviceStore, public ::testing::WithParamInterface<AddCase>
{};

TEST_P(AddedDevice, ReadsBackExactlyAsGivenWithoutLastScanned)
{
    const AddCase& c = GetParam();
    // Signal, connection state and address are filled in too, so that one of them stored by
    // mistake would fail expectDevice, which wants them empty.
    Device device(idA, c.name, -48, c.location, 2, QStringLiteral("advertised"),
                  QStringLiteral("street"), QStringLiteral("city"), 12.5);
    device.lastScanned = QDateTime::currentDateTime();
    device.newName = QStringLiteral("not stored by add");
    ASSERT_TRUE(repository.add(device));
    // The name expected is the one given to the constructor, not newName, and lastScanned is
    // missing because add leaves it out. Those two are written by update.
    expectOnlyDevice({idA, c.name, c.location, std::nullopt});
}

QString withNul()
{
    QString text = QStringLiteral("Buds");
    // Gives "Bu", NUL, "ds": a store that took the text for a C string would stop after two
    // characters.
    text.insert(2, QChar(u'\0'));
    return text + QStringLiteral("\n\t\r");
}

// A present value must come back as itself even if it looks like a missing one: 0,0 is a position
// and an empty name is a name. "Cafe" with its combining accent has five code units and would have
// four if normalised. The long text ends in a different letter, so a cut at its end is noticed.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddedDevice,
    ::testing::Values(
        AddCase{"name and position", QStringLiteral("Buds"), berlin},
        // A device never seen anywhere has no position: not one at 0,0 in the ocean.
        AddCase{"no position", QStringLiteral("Buds"), std::nullopt},
        AddCase{"a real position at 0,0", QStringLiteral("Buoy"), Location{0, 0}},
        AddCase{"southern and eastern coordinates to the last bit", QStringLiteral("Tag"), sydney},
        AddCase{"extreme coordinates", QStringLiteral("Tag"), Location{-90, 180}},
        AddCase{"no name", std::nullopt, berlin},
        // Null, which QtSql would bind as NULL: it must still read back as an empty name.
        AddCase{"empty name", QString(), berlin},
        AddCase{"emoji, other scripts and a right-to-left override",
                QStringLiteral("🎧 Лена's Kopfhörer \u202Eليلى 耳机"), berlin},
        AddCase{"decomposed accent is not normalised", QStringLiteral("Cafe\u0301"), berlin},
        AddCase{"markup and SQL", QStringLiteral("'); DROP TABLE Device; --<b>x</b>%s"), berlin},
        AddCase{"NUL and control characters", withNul(), berlin},
        // Half an emoji; a conversion to UTF-8 and back would also swallow the "y".
        AddCase{"unpaired surrogate", QStringLiteral("x") + QChar(0xD83C) + QStringLiteral("y"),
                berlin},
        AddCase{"a hundred thousand characters", QString(100000, QChar(u'x')) + QStringLiteral("é"),
                berlin}),
    LabelName());

TEST_F(DeviceStore, AddingAStoredIdAgainChangesNothing)
{
    ASSERT_TRUE(repository.add(*makeDevice(idA, QStringLiteral("Buds"), berlin)));
    EXPECT_FALSE(repository.add(*makeDevice(idA, QStringLiteral("Other name"), sydney)));
    // A device without name or position is refused in the same way, so it cannot clear the stored
    // ones.
    EXPECT_FALSE(repository.add(*makeDevice(idA)));
    expectOnlyDevice({idA, QStringLiteral("Buds"), berlin, std::nullopt});
}

// A missing field means that the update has to keep what is stored.
struct UpdateCase
{
    const char* label;
    std::optional<Location> location;
    std::optional<QDateTime> lastScanned;
    std::optional<QString> newName;
};

// Has 125 ms, so a time cut to whole seconds would be noticed.
const QDateTime firstSeen(QDate(2024, 5, 1), QTime(9, 15, 30, 125));

class UpdatedDevice : public DeviceStore, public ::testing::WithParamInterface<UpdateCase>
{};

TEST_P(UpdatedDevice, WritesWhatIsPresentAndKeepsTheRest)
{
    const UpdateCase& c = GetParam();
    ASSERT_TRUE(repository.add(*makeDevice(idA, QStringLiteral("Buds"), berlin)));
    // add does not store lastScanned, so a first update puts one there for the cases that must
    // keep it.
    Device seen(idA);
    seen.lastScanned = firstSeen;
    ASSERT_TRUE(repository.update(seen));

    // Only these three are written; the shown name and the radio's fields are not.
    Device device(idA, QStringLiteral("shown name"), -60, c.location, 2);
    device.lastScanned = c.lastScanned;
    device.newName = c.newName;
    EXPECT_TRUE(repository.update(device));
    // Expects the value of the case where it has one and the earlier value otherwise: the
    // "position" case gives Buds, sydney and firstSeen. For an empty new name, value_or returns
    // that empty name and not Buds.
    expectOnlyDevice({idA, c.newName.value_or(QStringLiteral("Buds")), c.location.value_or(berlin),
                      c.lastScanned.value_or(firstSeen)});
}

// Values that could pass for nothing have to be written too: time zero, a time before the epoch,
// which is negative in milliseconds, and an empty name. The fix within 25 m must come back with
// its accuracy.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpdatedDevice,
    ::testing::Values(
        UpdateCase{"nothing to write", std::nullopt, std::nullopt, std::nullopt},
        UpdateCase{"position", sydney, std::nullopt, std::nullopt},
        UpdateCase{"position at 0,0", Location{0, 0}, std::nullopt, std::nullopt},
        UpdateCase{"position of a fix within 25 m", Location{sydney.latitude, sydney.longitude, 25},
                   std::nullopt, std::nullopt},
        UpdateCase{"time in UTC to the millisecond", std::nullopt,
                   QDateTime(QDate(2024, 3, 31), QTime(1, 59, 59, 999), Qt::UTC), std::nullopt},
        UpdateCase{"time at the Unix epoch", std::nullopt, QDateTime::fromMSecsSinceEpoch(0),
                   std::nullopt},
        UpdateCase{"time before the epoch", std::nullopt,
                   QDateTime(QDate(1969, 7, 20), QTime(20, 17, 40, 1), Qt::UTC), std::nullopt},
        UpdateCase{"new name", std::nullopt, std::nullopt, QStringLiteral("Lena's 🎧")},
        UpdateCase{"empty new name", std::nullopt, std::nullopt, QString()},
        UpdateCase{"all three", sydney, firstSeen.addDays(40), QStringLiteral("Kitchen")}),
    LabelName());

TEST_F(DeviceStore, AnExactPositionDropsTheAccuracyOfAnEarlierFix)
{
    ASSERT_TRUE(repository.add(*makeDevice(idA, QStringLiteral("Buds"))));
    ASSERT_TRUE(repository.update(
        *makeDevice(idA, std::nullopt, Location{berlin.latitude, berlin.longitude, 40})));
    // A position is written as a whole: without an accuracy it clears the stored 40. Only a
    // missing position leaves the old one in place.
    ASSERT_TRUE(repository.update(*makeDevice(idA, std::nullopt, sydney)));
    expectOnlyDevice({idA, QStringLiteral("Buds"), sydney, std::nullopt});
}

TEST_F(DeviceStore, AFileOfTheFirstVersionKeepsItsDevicesAndStoresAccuraciesFromThenOn)
{
    // The fixture's own database opens on first use, which has not come yet, so a file of another
    // layout can be put in its place.
    QFile::remove(path());
    {
        SideConnection side(path());
        // This table has no column for an accuracy, and its times are milliseconds since the
        // epoch.
        side.exec(QStringLiteral("CREATE TABLE Device (position INTEGER PRIMARY KEY, "
                                 "id BLOB UNIQUE, name TEXT, latitude REAL, longitude REAL, "
                                 "lastScanned INTEGER)"));
        side.exec(QStringLiteral("INSERT INTO Device (id, name, latitude, longitude, lastScanned) "
                                 "VALUES (?, ?, ?, ?, ?)"),
                  {idA.toRfc4122(), QStringLiteral("Buds"), berlin.latitude, berlin.longitude,
                   firstSeen.toMSecsSinceEpoch()});
        side.exec(QStringLiteral("PRAGMA user_version = 1"));
    }
    // Opening the file brings it up to the current version, which the last check reads back from
    // user_version.
    DeviceRepository upgraded{DeviceDatabase(path())};
    const QList<DevicePtr> devices = upgraded.fetchAll();
    ASSERT_EQ(devices.size(), 1);
    expectDevice(devices[0], {idA, QStringLiteral("Buds"), berlin, firstSeen});

    const Location heard{sydney.latitude, sydney.longitude, 12.5};
    ASSERT_TRUE(upgraded.update(*makeDevice(idA, std::nullopt, heard)));
    EXPECT_EQ(onDisk().value(0)->location, heard);
    EXPECT_EQ(SideConnection(path()).exec(QStringLiteral("PRAGMA user_version")).toInt(),
              DeviceStoreSchema::version());
}

TEST_F(DeviceStore, ARowWithoutAnIdentifierOfOursIsLeftOutAndLeftAlone)
{
    // Written by hand or by a fault: an identifier of the wrong size, or none. Such a row is no
    // device that can be renamed or forgotten, and gets no new identifier at each read.
    ASSERT_TRUE(repository.add(*makeDevice(idA, QStringLiteral("Buds"))));
    // Three bytes, seventeen bytes, an id written as text, and NULL. An identifier of ours is a
    // blob of exactly 16 bytes, as toRfc4122 gives it.
    for (const QVariant& id : {QVariant(QByteArray("abc")), QVariant(QByteArray(17, 'x')),
                               QVariant(QStringLiteral("6e2b3c1a-0d4f-4b8e-9a51-1c2d3e4f5a6b")),
                               QVariant(QMetaType::fromType<QByteArray>())}) {
        SideConnection(path()).exec(QStringLiteral("INSERT INTO Device (id, name) VALUES (?, ?)"),
                                    {id, QStringLiteral("Stranger")});
    }
    // Installed before the first read, so that it catches the message; the second read must not
    // repeat it.
    ConsoleCapture console;
    DeviceRepository reopened{DeviceDatabase(path())};
    for (int read = 0; read < 2; ++read) {
        EXPECT_EQ(ids(reopened.fetchAll()), QList<QUuid>{idA});
    }
    const QStringList said = console.take();
    ASSERT_EQ(said.size(), 1) << "said once";
    EXPECT_TRUE(said.front().startsWith(QStringLiteral("4 saved devices")))
        << said.front().toStdString();
    // The device added at the start and the four strangers make five.
    EXPECT_EQ(SideConnection(path()).exec(QStringLiteral("SELECT count(*) FROM Device")).toInt(), 5)
        << "the rows stay in the file";
}

TEST_F(DeviceStore, PositionlessDeviceGetsAPositionOnlyFromAnUpdateWithOne)
{
    ASSERT_TRUE(repository.add(*makeDevice(idA, QStringLiteral("Buds"))));
    Device heard(idA);
    heard.lastScanned = firstSeen;
    ASSERT_TRUE(repository.update(heard));
    // A time without a position must not bring one such as 0,0 with it.
    expectOnlyDevice({idA, QStringLiteral("Buds"), std::nullopt, firstSeen});

    ASSERT_TRUE(repository.update(*makeDevice(idA, std::nullopt, berlin)));
    expectOnlyDevice({idA, QStringLiteral("Buds"), berlin, firstSeen});
}

TEST_F(DeviceStore, StoreOrderIsInsertionOrder)
{
    // Neither alphabetical nor by identifier.
    for (const QUuid& id : {idC, idA, idB}) {
        ASSERT_TRUE(repository.add(*makeDevice(id, QStringLiteral("Buds"))));
    }
    // Added again, A goes to the end and does not get its old place back, while the update of C
    // moves nothing: C, A, B becomes C, B, A. Sorting by id would give B, A, C.
    EXPECT_TRUE(repository.remove(*makeDevice(idA)));
    ASSERT_TRUE(repository.add(*makeDevice(idA, QStringLiteral("Buds"))));
    EXPECT_TRUE(repository.update(*makeDevice(idC, std::nullopt, berlin)));
    const QList<QUuid> expected{idC, idB, idA};
    EXPECT_EQ(ids(repository.fetchAll()), expected);
    EXPECT_EQ(ids(onDisk()), expected);
}

TEST_F(DeviceStore, RemovingDeletesOnlyThatDevice)
{
    ASSERT_TRUE(repository.add(*makeDevice(idA, QStringLiteral("Buds"), berlin)));
    ASSERT_TRUE(repository.add(*makeDevice(idB, QStringLiteral("Watch"))));
    // Matched by id alone: the name of the device handed in does not matter.
    EXPECT_TRUE(repository.remove(*makeDevice(idB, QStringLiteral("renamed meanwhile"))));
    EXPECT_FALSE(repository.remove(*makeDevice(idB, QStringLiteral("Watch"))));
    expectOnlyDevice({idA, QStringLiteral("Buds"), berlin, std::nullopt});
}

TEST_F(DeviceStore, RenamingAsDeleteAndAddLosesLastScannedUntilSeenAgain)
{
    ASSERT_TRUE(repository.add(*makeDevice(idA, QStringLiteral("Buds"), berlin)));
    ASSERT_TRUE(repository.add(*makeDevice(idB, QStringLiteral("Watch"))));
    Device seen(idA);
    seen.lastScanned = firstSeen;
    ASSERT_TRUE(repository.update(seen));

    const DevicePtr stored = repository.fetchAll().first();
    // The object read before the removal carries the position over to the new row. It holds
    // lastScanned as well, but add does not store that.
    ASSERT_TRUE(repository.remove(*stored));
    stored->name = QStringLiteral("Kitchen speaker");
    ASSERT_TRUE(repository.add(*stored));

    const QList<DevicePtr> devices = onDisk();
    ASSERT_EQ(devices.size(), 2);
    // Now second, behind the watch, because a device added again goes to the end.
    expectDevice(devices.at(1), {idA, QStringLiteral("Kitchen speaker"), berlin, std::nullopt});
}

TEST_F(DeviceStore, WritesOfAnotherInstanceAreSeenAtOnce)
{
    // A database object of its own has its own context and connection, as another process would.
    DeviceRepository other{DeviceDatabase(path())};
    ASSERT_TRUE(repository.add(*makeDevice(idA, QStringLiteral("Buds"))));
    ASSERT_EQ(other.fetchAll().size(), 1);

    ASSERT_TRUE(other.update(*makeDevice(idA, std::nullopt, berlin)));
    expectDevice(repository.fetchAll().value(0), {idA, QStringLiteral("Buds"), berlin, {}});

    ASSERT_TRUE(other.remove(*makeDevice(idA)));
    EXPECT_TRUE(repository.fetchAll().isEmpty());
    // Had the first context held on to the removed device, this update would succeed and the add
    // below would be refused.
    EXPECT_FALSE(repository.update(*makeDevice(idA, std::nullopt, sydney)));
    EXPECT_TRUE(repository.add(*makeDevice(idA, QStringLiteral("Again"))));
    EXPECT_EQ(ids(other.fetchAll()), QList<QUuid>{idA});
}

/// Makes the file refuse writes from every other connection, then lets it accept them again.
struct WriteBlock
{
    const char* label;
    QStringList block;
    QStringList unblock;
};

class FailedSave : public DeviceStore, public ::testing::WithParamInterface<WriteBlock>
{};

TEST_P(FailedSave, IsReportedAndItsChangeStaysPendingUntilTheNextSave)
{
    ASSERT_TRUE(repository.add(*makeDevice(idA, QStringLiteral("Buds"), berlin)));
    // Made from the same manager and therefore on the same context as repository.
    DeviceRepository sameContext(manager);
    // Stays open through the whole test, because SQLite's write lock belongs to the connection
    // that took it.
    SideConnection side(path());
    ConsoleCapture console;

    for (const QString& sql : GetParam().block) {
        side.exec(sql);
    }
    Device heard(idA, std::nullopt, std::nullopt, sydney);
    heard.lastScanned = firstSeen;
    // True says that the device was found and changed in the context; the failed save is reported
    // on the console instead.
    EXPECT_TRUE(repository.update(heard));
    EXPECT_TRUE(repository.add(*makeDevice(idB, QStringLiteral("Watch"))));
    const QStringList printed = console.take();
    ASSERT_EQ(printed.size(), 2);
    for (const QString& line : printed) {
        EXPECT_TRUE(line.startsWith(QStringLiteral("Error saving context "))) << qPrintable(line);
        // The prefix has 21 characters, so only a longer line carries the error itself.
        EXPECT_GT(line.size(), 21) << "without the error";
    }

    // Every repository of the context sees the changes; the file does not have them yet.
    const QList<DevicePtr> pending = sameContext.fetchAll();
    ASSERT_EQ(ids(pending), (QList<QUuid>{idA, idB}));
    expectDevice(pending.first(), {idA, QStringLiteral("Buds"), sydney, firstSeen});
    for (const QString& sql : GetParam().unblock) {
        side.exec(sql);
    }
    // Lifting the block writes nothing by itself: the file still has the old position and no
    // watch.
    const QList<DevicePtr> before = onDisk();
    ASSERT_EQ(before.size(), 1);
    expectDevice(before.first(), {idA, QStringLiteral("Buds"), berlin, std::nullopt});

    // An update with nothing to write still saves the context.
    EXPECT_TRUE(sameContext.update(Device(idA)));
    EXPECT_TRUE(console.take().isEmpty());
    const QList<DevicePtr> after = onDisk();
    ASSERT_EQ(ids(after), (QList<QUuid>{idA, idB}));
    expectDevice(after.first(), {idA, QStringLiteral("Buds"), sydney, firstSeen});
}

// BEGIN IMMEDIATE takes the write lock without changing anything, and with a write-ahead log
// readers can go on. The triggers leave the lock free and make the insert or update itself fail.
// After either kind of failure the changes have to stay pending.
INSTANTIATE_TEST_SUITE_P(
    Blocks, FailedSave,
    ::testing::Values(
        WriteBlock{"another instance holds the write lock",
                   {QStringLiteral("BEGIN IMMEDIATE")},
                   {QStringLiteral("ROLLBACK")}},
        WriteBlock{"the file refuses every write",
                   {QStringLiteral("CREATE TRIGGER refuseInsert BEFORE INSERT ON Device BEGIN "
                                   "SELECT RAISE(ABORT, 'disk full'); END"),
                    QStringLiteral("CREATE TRIGGER refuseUpdate BEFORE UPDATE ON Device BEGIN "
                                   "SELECT RAISE(ABORT, 'disk full'); END")},
                   {QStringLiteral("DROP TRIGGER refuseInsert"),
                    QStringLiteral("DROP TRIGGER refuseUpdate")}}),
    LabelName());

TEST_F(DeviceStore, SaveThatFailsHalfwayWritesNothing)
{
    ASSERT_TRUE(repository.add(*makeDevice(idA, QStringLiteral("Buds"), berlin)));
    SideConnection side(path());
    ConsoleCapture console;
    side.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Device BEGIN "
                             "SELECT RAISE(ABORT, 'refused'); END"));
    // Refused by the trigger, the insert stays pending in the context, so the next save has to try
    // it again.
    EXPECT_TRUE(repository.add(*makeDevice(idB, QStringLiteral("Watch"))));
    side.exec(QStringLiteral("DROP TRIGGER refuse"));
    // ABORT in a trigger undoes only the statement that failed, not the transaction around it. The
    // insert would therefore remain if the save did not roll back as a whole.
    side.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON Device BEGIN "
                             "SELECT RAISE(ABORT, 'refused'); END"));
    // The pending insert now succeeds, then the update fails: both must stay out of the file.
    EXPECT_TRUE(repository.update(*makeDevice(idA, std::nullopt, sydney)));
    EXPECT_EQ(console.take().size(), 2);
    const QList<DevicePtr> stored = onDisk();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first()->location, berlin);

    side.exec(QStringLiteral("DROP TRIGGER refuse"));
    // With the triggers gone, one save brings both the insert and the update into the file.
    repository.saveContext();
    EXPECT_TRUE(console.take().isEmpty());
    EXPECT_EQ(ids(onDisk()), (QList<QUuid>{idA, idB}));
    EXPECT_EQ(onDisk().first()->location, sydney);
}

TEST_F(DeviceStore, FailedLookupChangesNothingAndAddIsRefused)
{
    ASSERT_TRUE(repository.add(*makeDevice(idA, QStringLiteral("Buds"), berlin)));
    SideConnection side(path());
    // Without its table the database is still open, but looking up a device fails.
    side.exec(QStringLiteral("ALTER TABLE Device RENAME TO Hidden"));

    EXPECT_TRUE(repository.fetchAll().isEmpty());
    EXPECT_FALSE(repository.add(*makeDevice(idB, QStringLiteral("Watch"))));
    EXPECT_FALSE(repository.remove(*makeDevice(idA)));
    // Answers true here, while the same call on an empty store answers false: a failed lookup does
    // not say that the device is missing. In both cases nothing is changed.
    EXPECT_TRUE(repository.update(*makeDevice(idA, std::nullopt, sydney)));

    side.exec(QStringLiteral("ALTER TABLE Hidden RENAME TO Device"));
    expectOnlyDevice({idA, QStringLiteral("Buds"), berlin, std::nullopt});
    // Nothing may be left pending, or the next save would write it after all.
    EXPECT_FALSE(manager.context()->hasChanges());
}

TEST_F(DeviceStore, FileIsAVersionedStoreWithAWriteAheadLog)
{
    for (const bool fileExists : {false, true}) {
        // Each round needs its own start: no file in the first, an empty one in the second, not
        // the store that the first round made.
        QFile::remove(path());
        if (fileExists) {
            // An empty file, as `touch` leaves it, is an empty database.
            QFile file(path());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        ASSERT_TRUE(DeviceRepository(DeviceDatabase(path())).add(*makeDevice(idA)));
        SideConnection side(path());
        EXPECT_EQ(side.exec(QStringLiteral("PRAGMA user_version")).toInt(),
                  DeviceStoreSchema::version());
        // SQLite records write-ahead logging in the file itself, so a separate connection sees it
        // too.
        EXPECT_EQ(side.exec(QStringLiteral("PRAGMA journal_mode")).toString(),
                  QStringLiteral("wal"));
    }
}

TEST(SharedStore, OpensOnFirstUseAndServesEveryRepositoryMadeFromIt)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Wendlebrook.sqlite"));
    const DeviceDatabase store(path);
    DeviceRepository first(store);
    DeviceRepository second(store);
    // Neither the database object nor a repository made from it touches the disk yet.
    EXPECT_FALSE(QFileInfo::exists(path));

    ASSERT_TRUE(first.add(*makeDevice(idA, QStringLiteral("Buds"))));
    EXPECT_TRUE(QFileInfo::exists(path));
    // Checked first, as two null contexts would be equal too.
    ASSERT_NE(first.database.context(), nullptr);
    EXPECT_EQ(first.database.context(), second.database.context());
    EXPECT_EQ(ids(second.fetchAll()), QList<QUuid>{idA});
}

TEST(SharedStore, WithoutAPathIsNoTemporaryDatabase)
{
    // SQLite takes an empty file name as a request for a temporary database, which would accept
    // devices and lose them on closing. The store has to refuse instead.
    const DeviceDatabase store{QString()};
    EXPECT_EQ(store.open(), QStringLiteral("no database path was set"));
    DeviceRepository repository(store);
    EXPECT_FALSE(repository.add(*makeDevice(idA, QStringLiteral("Buds"))));
    EXPECT_TRUE(repository.fetchAll().isEmpty());
}

// ---- A store that cannot be opened says why, does nothing and leaves the file alone. ----

struct OpenFailure
{
    const char* label;
    /// Makes `path` unusable; `folder` holds it.
    void (*arrange)(const QString& folder, const QString& path);
    // A regular expression, matched against what the child process prints, so brackets in it have
    // to be escaped.
    const char* reason;
    /// Permission bits do not stop root, so the opening then runs as an ordinary user.
    bool withoutWriteAccess = false;
};

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void makeStore(const QString& path)
{
    // The database object is a temporary, gone when this returns, so the store is closed before a
    // case spoils it.
    ASSERT_TRUE(DeviceRepository(DeviceDatabase(path)).add(*makeDevice(idA, QStringLiteral("x"))));
}

void makeReadOnly(const QString& folder)
{
    // Takes write access from everybody, the owner included, but leaves the folder readable and
    // enterable. TearDown gives the owner's rights back.
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner |
                                                  QFile::ReadGroup | QFile::ExeGroup |
                                                  QFile::ReadOther | QFile::ExeOther));
}

const OpenFailure openFailures[] = {
    {"not a database",
     [](const QString&, const QString& path) {
         // 35 bytes repeated 200 times make a file of 7000 bytes, long enough to be judged by its
         // content, which lacks the header of a SQLite file.
         writeFile(path, QByteArray("Milk, eggs, batteries for the tag.\n").repeated(200));
     },
     "not a database"},
    {"path is a folder", [](const QString&, const QString& path) { QDir().mkdir(path); },
     "unable to open"},
    {"write-ahead log cannot be created",
     [](const QString&, const QString& path) {
         makeStore(path);
         // The name is free, as SQLite deletes the log when the last connection closes. A folder
         // in its place then keeps the log from being created.
         QDir().mkdir(path + QStringLiteral("-wal"));
     },
     "unable to open"},
    {"new store in a folder without write access",
     [](const QString& folder, const QString&) { makeReadOnly(folder); }, "unable to open", true},
    {"store in a folder without write access",
     [](const QString& folder, const QString& path) {
         makeStore(path);
         // The file itself stays writable for the ordinary user, so the failure comes from the
         // folder, where SQLite cannot create its log.
         QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther |
                                         QFile::WriteOther);
         makeReadOnly(folder);
     },
     "readonly database", true},
    {"newer schema",
     [](const QString&, const QString& path) {
         // The file gets the version after the current one. The expected text names 3 and 2
         // outright, so it has to change whenever DeviceStoreSchema::version does.
         SideConnection side(path);
         side.exec(QStringLiteral("CREATE TABLE Device (id BLOB, name TEXT)"));
         side.exec(
             QStringLiteral("PRAGMA user_version = %1").arg(DeviceStoreSchema::version() + 1));
     },
     "schema version 3, newer than this build knows \\(2\\)"},
    {"database of something else",
     [](const QString&, const QString& path) {
         // The version number stays 0, as in the empty file that another test expects to open, so
         // it is the foreign table that has to be noticed.
         SideConnection(path).exec(QStringLiteral("CREATE TABLE Notes (text TEXT)"));
     },
     "something else"},
};

void becomeOrdinaryUser()
{
    constexpr uid_t nobody = 65534;
    // The group goes first, since after setuid the process may no longer change it. Both steps are
    // final, so this belongs in the child process only. A user other than root just goes on, and
    // if the rights cannot be dropped, abort fails the test rather than trying the store as root.
    if (geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0)) {
        std::abort();
    }
}

// Keeps the store in a folder below the temporary one, so that a case can lock that folder while
// top can still be compared as a whole.
class UnusableStore : public ::testing::TestWithParam<OpenFailure>
{
protected:
    void SetUp() override
    {
        // Reachable by the ordinary user the opening may run as.
        QFile::setPermissions(top.path(),
                              QFile::permissions(top.path()) | QFile::ReadOther | QFile::ExeOther);
        ASSERT_TRUE(QDir(top.path()).mkdir(QStringLiteral("data")));
    }
    void TearDown() override
    {
        // Without write access to the folder, its contents could not be deleted together with top.
        QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString folder() const { return top.filePath(QStringLiteral("data")); }

    QTemporaryDir top;
};

TEST_P(UnusableStore, SaysWhyDoesNothingAndLeavesTheFileAlone)
{
    const OpenFailure& c = GetParam();
    const QString path = QDir(folder()).filePath(QStringLiteral("Wendlebrook.sqlite"));
    // Runs with the parent's rights and before the snapshot, so that what a case prepares does not
    // count as a change.
    c.arrange(folder(), path);
    const QMap<QString, QByteArray> before = snapshot(top.path());

    // In a process of its own, which may give up root's rights for good. It prints the reason
    // and exits with 0 only if every operation did nothing and said so.
    EXPECT_EXIT(
        {
            if (c.withoutWriteAccess) {
                // Only the child loses its rights; the parent still needs them for the second
                // snapshot and for cleaning up.
                becomeOrdinaryUser();
            }
            const DeviceDatabase store(path);
            const std::optional<QString> error = store.open();
            DeviceRepository repository(store);
            const DevicePtr device = makeDevice(idB, QStringLiteral("Buds"), berlin);
            const bool nothingDone = error && repository.fetchAll().isEmpty() &&
                                     !repository.add(*device) && !repository.update(*device) &&
                                     !repository.remove(*makeDevice(idA)) &&
                                     store.open() == error && !store.context();
            repository.saveContext();
            std::fprintf(stderr, "%s\n", qPrintable(error.value_or(QStringLiteral("opened"))));
            std::exit(nothingDone ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), std::string("(") + c.reason + ")");

    // Taken by the parent once the child has ended, so anything the attempts wrote to the folder
    // would count as a change.
    EXPECT_EQ(snapshot(top.path()), before);
}

// ValuesIn takes the whole table, so a new entry in openFailures becomes a test without further
// work.
INSTANTIATE_TEST_SUITE_P(Fixtures, UnusableStore, ::testing::ValuesIn(openFailures), LabelName());

} // namespace
