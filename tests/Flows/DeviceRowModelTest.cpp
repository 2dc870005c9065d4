// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Flows/Scan/DeviceRowModel.h"

#include <QAbstractItemModelTester>
#include <QMetaEnum>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

/// A device as the device manager lists it: `n` names it, the rest is what the row shows.
struct Entry
{
    // The number becomes the identifier through `numberedUuid`, so the same `n` in two lists means
    // the same device. That is what makes a changed name a rename and not one device gone and
    // another new.
    int n;
    const char* name = "Buds";
    // No value stands for a device out of range, which the rows show as "-" with a last-seen time
    // instead of "Online".
    std::optional<int> rssi = -60;
    bool tracked = false;
    // When unset, `listOf` leaves the device's `lastScanned` as the constructor made it.
    std::optional<int> minutesSinceSeen = std::nullopt;
};

// A fixed time in UTC, passed to the model as its present, so that texts such as "5 minutes ago"
// do not depend on the clock or time zone of the machine.
const QDateTime now = QDateTime(QDate(2026, 5, 4), QTime(12, 0), Qt::UTC);

// Makes new `Device` objects on each call, so the lists before and after a change share no
// pointers. The case "same values" therefore passes only if the model compares what the devices
// hold and not where they are stored.
QList<DeviceTrackedModel> listOf(const std::vector<Entry>& entries)
{
    QList<DeviceTrackedModel> list;
    for (const Entry& entry : entries) {
        const QString name = QString::fromUtf8(entry.name);
        auto device = std::make_shared<Device>(numberedUuid(entry.n), name, entry.rssi,
                                               std::nullopt, 0, name);
        if (entry.minutesSinceSeen) {
            // Minutes count back from `now`: 5 gives a time 300 seconds earlier.
            device->lastScanned = now.addSecs(-60 * *entry.minutesSinceSeen);
        }
        list.append(DeviceTrackedModel{device, entry.tracked});
    }
    return list;
}

// Gives a role by its name in the enum, so that expected lines can be read and do not depend on
// the numbers behind the roles.
QString roleName(int role)
{
    return QString::fromLatin1(QMetaEnum::fromType<DeviceRowModel::Role>().valueToKey(role));
}

/// Writes down every change the model announces, as a view would hear it.
QStringList recordChanges(DeviceRowModel& model, const std::function<void()>& change)
{
    QStringList log;
    // The connections are kept because the lambdas hold `log` by reference and the model outlives
    // this function. They have to be cut before `log` goes out of scope.
    QList<QMetaObject::Connection> connections{
        QObject::connect(&model, &QAbstractItemModel::rowsInserted,
                         [&](auto, int first, int last) {
                             log.append(QStringLiteral("insert %1-%2").arg(first).arg(last));
                         }),
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved,
                         [&](auto, int first, int last) {
                             log.append(QStringLiteral("remove %1-%2").arg(first).arg(last));
                         }),
        QObject::connect(&model, &QAbstractItemModel::rowsMoved,
                         [&](auto, int first, int last, auto, int row) {
                             // Qt gives the destination as the row before which the moved rows go,
                             // counted before the move. With rows 1, 2, 3, "move 2-2 to 1" puts
                             // the third device in front of the second, giving 1, 3, 2.
                             log.append(
                                 QStringLiteral("move %1-%2 to %3").arg(first).arg(last).arg(row));
                         }),
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
                         [&](const QModelIndex& from, const QModelIndex& to, QList<int> roles) {
                             // Sorted by enum value, so the order in which the model lists its
                             // roles does not matter. The expected lines must name them in the
                             // order of the enum. The list is taken by value so that it can be
                             // sorted here.
                             std::sort(roles.begin(), roles.end());
                             QStringList names;
                             for (const int role : roles) {
                                 names.append(roleName(role));
                             }
                             log.append(QStringLiteral("change %1-%2 %3")
                                            .arg(from.row())
                                            .arg(to.row())
                                            .arg(names.join(QLatin1Char(','))));
                         }),
        QObject::connect(&model, &QAbstractItemModel::modelReset,
                         [&] { log.append(QStringLiteral("reset")); }),
        QObject::connect(&model, &QAbstractItemModel::layoutChanged,
                         [&] { log.append(QStringLiteral("layout")); }),
    };
    // Runs while the connections stand, so signals from before this call, such as those for the
    // first list, are not in the log.
    change();
    for (const QMetaObject::Connection& connection : connections) {
        QObject::disconnect(connection);
    }
    return log;
}

// One step from the list `before` to the list `after`, with the announcements it must cause, in
// order. An empty `expected` means that the model must stay silent.
struct ListChange
{
    const char* label;
    std::vector<Entry> before;
    std::vector<Entry> after;
    std::vector<const char*> expected;
    // Moves only the model's present for the second list. The devices' own times still count from
    // `now`, so a device seen 1 minute ago with 5 here was last seen 6 minutes ago.
    int minutesLater = 0;
};

class DeviceRowModelChanges : public ::testing::TestWithParam<ListChange>
{};

TEST_P(DeviceRowModelChanges, AnnounceOnlyWhatChangedForTheRowsItChangedIn)
{
    const ListChange& change = GetParam();
    DeviceRowModel model(QStringLiteral("Other Devices"));
    // Follows the model's signals and aborts the test if they break the rules of Qt's item models.
    // It is attached while the model is still empty, so filling it is checked too.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setDevices(listOf(change.before), DistanceType::meter, now);

    const QStringList log = recordChanges(model, [&] {
        model.setDevices(listOf(change.after), DistanceType::meter,
                         now.addSecs(60 * change.minutesLater));
    });

    QStringList expected;
    for (const char* line : change.expected) {
        expected.append(QString::fromUtf8(line));
    }
    // Compares the whole log, so an extra signal, a reset or a different order fails as much as a
    // missing one.
    EXPECT_EQ(log, expected);
    // Whatever was announced, the rows are now those of the new list.
    ASSERT_EQ(model.rowCount(), static_cast<int>(change.after.size()));
    // The row count was asserted just before, so `row` stays within `change.after`. Checking
    // identifier and name at each row catches a model that announces correctly but holds the wrong
    // rows.
    for (int row = 0; row < model.rowCount(); ++row) {
        EXPECT_EQ(model.device(row)->id, numberedUuid(change.after[static_cast<size_t>(row)].n));
        EXPECT_EQ(model.data(model.index(row), DeviceRowModel::NameRole).toString(),
                  QString::fromUtf8(change.after[static_cast<size_t>(row)].name));
    }
}

// Neighbouring rows are announced as one range, and removals run from the back so that earlier row
// numbers stay valid. From 1, 2, 3 to 2, 4, 5, row 2 goes first, then row 0, which leaves device 2
// at row 0 and puts the new ones at 1-2. A moved device is announced first as a move and then as a
// change at its new row. From -50 to -90 the device stays in range, so `InRangeRole` and
// `LastSeenTextRole` are not named; losing the signal adds both.
INSTANTIATE_TEST_SUITE_P(
    Lists, DeviceRowModelChanges,
    ::testing::Values(
        ListChange{"first list", {}, {{1}, {2}, {3}}, {"insert 0-2"}},
        ListChange{"same values", {{1}, {2}}, {{1}, {2}}, {}},
        ListChange{"new device", {{1}, {2}}, {{1}, {2}, {3}}, {"insert 2-2"}},
        ListChange{"signal change",
                   {{1}, {2, "Watch", -50}},
                   {{1}, {2, "Watch", -90}},
                   {"change 1-1 RssiRole,DistanceTextRole,SpokenTextRole"}},
        ListChange{
            "signal lost",
            {{1, "Watch", -50}},
            {{1, "Watch", std::nullopt}},
            {"change 0-0 RssiRole,DistanceTextRole,InRangeRole,LastSeenTextRole,SpokenTextRole"}},
        ListChange{"rename",
                   {{1}, {2, "Kitchen"}},
                   {{1}, {2, "Living room"}},
                   {"change 1-1 NameRole,SpokenTextRole"}},
        ListChange{"renamed into another kind",
                   {{1, "Box"}},
                   {{1, "Box speaker"}},
                   {"change 0-0 NameRole,KindIconRole,SpokenTextRole"}},
        ListChange{"saved: moves behind the unsaved devices",
                   {{1}, {2}, {3}},
                   {{1}, {3}, {2, "Buds", -60, true}},
                   {"move 2-2 to 1", "change 2-2 TrackingRole"}},
        ListChange{"gone", {{1}, {2}, {3}}, {{1}, {3}}, {"remove 1-1"}},
        ListChange{"all gone at once", {{1}, {2}, {3}}, {}, {"remove 0-2"}},
        ListChange{"gone and new in one list",
                   {{1}, {2}, {3}},
                   {{2}, {4}, {5}},
                   {"remove 2-2", "remove 0-0", "insert 1-2"}},
        ListChange{"time passes for a device out of range",
                   {{1, "Keys", std::nullopt, true, 1}},
                   {{1, "Keys", std::nullopt, true, 1}},
                   {"change 0-0 LastSeenTextRole,SpokenTextRole"},
                   5}),
    LabelName());

TEST(DeviceRowModel, RowsShowTheTextsThatTheRulesMake)
{
    DeviceRowModel model(QStringLiteral("Other Devices"));
    // Two rows, one with a signal and one without, cover both forms of the texts. The unit is feet
    // here, while the spoken sentences below use metres.
    model.setDevices(listOf({{1, "Pods Pro", -69}, {2, "Keys", std::nullopt, true, 5}}),
                     DistanceType::feet, now);
    const auto role = [&model](int row, DeviceRowModel::Role role) {
        return model.data(model.index(row), role);
    };
    // The identifier is shown in capitals without braces, unlike the default form of
    // `QUuid::toString`.
    EXPECT_EQ(role(0, DeviceRowModel::IdentifierRole).toString(),
              numberedUuid(1).toString(QUuid::WithoutBraces).toUpper());
    // The same signal of -69 reads "1m away" in the metre cases below, and 1 m is a little over 3
    // ft.
    EXPECT_EQ(role(0, DeviceRowModel::DistanceTextRole).toString(), QStringLiteral("3ft"));
    EXPECT_TRUE(role(0, DeviceRowModel::InRangeRole).toBool());
    // A device with a signal counts as online, whatever its last-seen time; this entry sets none.
    EXPECT_EQ(role(0, DeviceRowModel::LastSeenTextRole).toString(), QStringLiteral("Online"));
    // Only the end of the path is compared, so the place where the icons are kept may change. The
    // full address is printed on failure.
    EXPECT_TRUE(
        role(0, DeviceRowModel::KindIconRole).toUrl().path().endsWith(QStringLiteral("/pods.svg")))
        << role(0, DeviceRowModel::KindIconRole).toUrl().toString().toStdString();
    EXPECT_FALSE(role(0, DeviceRowModel::TrackingRole).toBool());

    // Without a signal the distance is a dash and the signal role gives an invalid `QVariant`, not
    // 0, so a missing signal cannot be taken for a measured one.
    EXPECT_EQ(role(1, DeviceRowModel::DistanceTextRole).toString(), QStringLiteral("-"));
    EXPECT_FALSE(role(1, DeviceRowModel::InRangeRole).toBool());
    EXPECT_FALSE(role(1, DeviceRowModel::RssiRole).isValid());
    EXPECT_EQ(role(1, DeviceRowModel::LastSeenTextRole).toString(),
              QStringLiteral("5 minutes ago"));
    EXPECT_TRUE(role(1, DeviceRowModel::TrackingRole).toBool());
}

/// A row as a screen reader says it, in one sentence.
TEST(DeviceRowModel, ARowIsSpokenAsNameSectionDistanceAndLastSeen)
{
    // The cases cover what the sentence must cope with: no signal, an empty name, which becomes
    // "Unnamed device", and line breaks, which turn into a space inside the name and vanish at its
    // end. Markup is spoken as plain characters.
    const struct
    {
        const char* name;
        std::optional<int> rssi;
        const char* spoken;
    } cases[] = {
        {"Pods Pro", -69, "Pods Pro, Other Devices, 1m away, Online"},
        {"Keys", std::nullopt, "Keys, Other Devices, distance unknown, 5 minutes ago"},
        {"", -69, "Unnamed device, Other Devices, 1m away, Online"},
        {"Buds\nPro\r", -69, "Buds Pro, Other Devices, 1m away, Online"},
        {"<b>Buds</b>", -69, "<b>Buds</b>, Other Devices, 1m away, Online"},
    };
    for (const auto& c : cases) {
        DeviceRowModel model(QStringLiteral("Other Devices"));
        // A last-seen time of 5 minutes is set only for a case without a signal, since "Online"
        // takes its place otherwise.
        model.setDevices(
            listOf({{1, c.name, c.rssi, false, c.rssi ? std::nullopt : std::optional(5)}}),
            DistanceType::meter, now);
        EXPECT_EQ(model.data(model.index(0), DeviceRowModel::SpokenTextRole).toString(),
                  QString::fromUtf8(c.spoken))
            << c.name;
    }
}

// `NameRole` hands on the raw name, line break included, in contrast to the spoken sentence, which
// tidies line breaks. A view that shows this role must therefore treat it as plain text.
TEST(DeviceRowModel, AHostileNameIsKeptAsItIs)
{
    // Holds markup, a character that turns the writing direction, an HTML entity and a line break
    // at the end, each of which a cleaning step would alter.
    const char* hostile = "<b>Buds</b>\u202e&amp;\n";
    DeviceRowModel model(QStringLiteral("Other Devices"));
    model.setDevices(listOf({{1, hostile}}), DistanceType::meter, now);
    EXPECT_EQ(model.data(model.index(0), DeviceRowModel::NameRole).toString(),
              QString::fromUtf8(hostile));
}

} // namespace
