// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The left-behind safeguards as the settings file keeps them: what the user set reads back, and
// whatever else the file holds reads as nothing or as the default.

#include "Managers/AlertSnoozes.h"
#include "Managers/AppSettings.h"
#include "Managers/QuietHours.h"
#include "Managers/SafePlaces.h"
#include "Managers/SettingsKeys.h"
#include "Platform/Linux/IniSettingsStore.h"
#include "TestSupport.h"

#include <QGeoCoordinate>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Tests safe places, alert snoozes and quiet hours on an INI file in a temporary folder. The
// fixture can drop its store and settings and open the same file again, which stands for a
// restart, or first fill a key with raw texts as another program might. The objects under test are
// then built on the reopened settings. Parameterised cases cover the limits of radius and time and
// the malformed entries.
const QUuid buds(QStringLiteral("A0000000-0000-4000-8000-000000000001"));
const QUuid pencil(QStringLiteral("A0000000-0000-4000-8000-000000000002"));
const Location home(52.52, 13.405);

// Azimuth 0 is due north, so the result lies the given number of metres from home: north(149) is
// inside a radius of 150 and north(151) is outside.
Location north(double metres)
{
    const QGeoCoordinate there =
        QGeoCoordinate(home.latitude, home.longitude).atDistanceAndAzimuth(metres, 0);
    return Location(there.latitude(), there.longitude());
}

// The identifier is left null because SafePlaces::add() returns the one the place is stored under.
SafePlace placeAt(const QString& name, Location centre, std::optional<QUuid> device = std::nullopt)
{
    return {QUuid(), name, centre, SafePlace::defaultRadius, device};
}

class SettingsFile : public ::testing::Test
{
protected:
    /// The file as another program left it: `texts` under `key`.
    AppSettings& written(const char* key, const QStringList& texts)
    {
        {
            // The inner block matters: QSettings writes its pending changes when it is destroyed,
            // so the file is complete before reopened() reads it.
            QSettings writer(path, QSettings::IniFormat);
            writer.setValue(QString::fromLatin1(key), texts);
        }
        return reopened();
    }
    // Settings go first because they refer to the store, which emplace() then replaces. Each call
    // ends the life of the AppSettings before it, so a SafePlaces or AlertSnoozes built on that
    // one must not be used afterwards.
    AppSettings& reopened()
    {
        settings.reset();
        store.emplace(path);
        settings.emplace(*store);
        return *settings;
    }

    QTemporaryDir folder;
    // Initialised from folder, so it has to be declared after it.
    QString path = folder.filePath(QStringLiteral("Wendlebrook.conf"));
    std::optional<IniSettingsStore> store;
    std::optional<AppSettings> settings;
};

TEST_F(SettingsFile, SafePlacesAreAddedRenamedAndRemovedAcrossRestarts)
{
    SafePlaces places(reopened());
    // Markup, a line break and quotes in the name have to come back from the file unchanged.
    const QUuid kitchen = places.add(placeAt(QStringLiteral("<b>Kitchen</b>\n\"x\""), home, buds));
    const QUuid office = places.add(placeAt(QStringLiteral("Office"), north(1000)));
    EXPECT_NE(kitchen, office);
    EXPECT_TRUE(places.rename(office, QStringLiteral("Büro")));
    // An unknown identifier is refused and adds nothing, which the size of 2 read back below
    // confirms.
    EXPECT_FALSE(places.rename(QUuid::createUuid(), QStringLiteral("Nowhere")));

    const QList<SafePlace> read = SafePlaces(reopened()).list();
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[0], (SafePlace{kitchen, QStringLiteral("<b>Kitchen</b>\n\"x\""), home,
                                  SafePlace::defaultRadius, buds}));
    EXPECT_EQ(read[1].name, QStringLiteral("Büro"));

    SafePlaces again(*settings);
    // The first removal finds the place and the second does not. Reopening the file then shows
    // that the removal was saved and the other place kept.
    EXPECT_TRUE(again.remove(kitchen));
    EXPECT_FALSE(again.remove(kitchen));
    ASSERT_EQ(SafePlaces(reopened()).list().size(), 1);
    EXPECT_EQ(SafePlaces(*settings).list()[0].id, office);
}

struct CoverCase
{
    const char* label;
    /// The place's device, if it is for one.
    std::optional<QUuid> for_;
    // In metres, like metresFromCentre.
    double radius;
    QUuid device;
    double metresFromCentre;
    bool covers;
};

class SafePlaceCovers : public SettingsFile, public ::testing::WithParamInterface<CoverCase>
{};

TEST_P(SafePlaceCovers, OnlyItsDeviceWithinItsRadius)
{
    const CoverCase& cover = GetParam();
    SafePlaces places(reopened());
    places.add({QUuid(), QStringLiteral("Home"), home, cover.radius, cover.for_});
    EXPECT_EQ(places.covers(cover.device, north(cover.metresFromCentre)), cover.covers);
}

// Distances of 149 and 151 metres enclose the radius of 150 without resting on rounding at the
// edge itself. A place without a device covers any device, as the pencil row shows.
INSTANTIATE_TEST_SUITE_P(
    Places, SafePlaceCovers,
    ::testing::Values(CoverCase{"its device inside", buds, 150, buds, 149, true},
                      CoverCase{"its device just outside", buds, 150, buds, 151, false},
                      CoverCase{"another device inside", buds, 150, pencil, 10, false},
                      CoverCase{"every device inside", std::nullopt, 150, pencil, 10, true},
                      CoverCase{"a wider radius", buds, 1000, buds, 900, true}),
    LabelName());

struct HostilePlace
{
    const char* label;
    const char* text;
    /// The radius it reads with, if it reads as a place at all.
    std::optional<double> radius;
};

class HostileSafePlace : public SettingsFile, public ::testing::WithParamInterface<HostilePlace>
{};

TEST_P(HostileSafePlace, ReadsAsNoPlaceOrTheDefaultRadius)
{
    const QString id = QStringLiteral(R"("id": "6e2b3c1a-0d4f-4b8e-9a51-1c2d3e4f5a6b")");
    // The search is case-sensitive, so the capital ID placeholder is replaced while a lower-case
    // "id" in the text stays.
    const QString text = QString::fromUtf8(GetParam().text).replace(QStringLiteral("ID"), id);
    SafePlaces places(written(SettingsKeys::safePlaces, {text}));
    const QList<SafePlace> read = places.list();
    // Tests whether a radius is expected at all, not its value. It is fatal because read[0] below
    // needs an entry.
    ASSERT_EQ(read.size(), GetParam().radius ? 1 : 0) << text.toStdString();
    if (GetParam().radius) {
        EXPECT_EQ(read[0].radius, *GetParam().radius);
        EXPECT_FALSE(read[0].device);
    }
    // Whatever it held, it covers nothing far away.
    EXPECT_FALSE(places.covers(buds, north(6000)));
}

// A bad radius falls back to the default, but a bad device drops the whole place: read as having
// no device, it would cover every one. The accepted places lie at latitude 1, longitude 2,
// thousands of kilometres from home, so only a radius like 1e308 taken as written could cover the
// point the test checks.
INSTANTIATE_TEST_SUITE_P(
    Entries, HostileSafePlace,
    ::testing::Values(
        HostilePlace{"well formed", R"({ID, "latitude": 1, "longitude": 2, "radius": 80})", 80},
        HostilePlace{"not JSON", R"(latitude=1)", std::nullopt},
        HostilePlace{"a JSON list", R"([1, 2])", std::nullopt},
        HostilePlace{"no identifier", R"({"latitude": 1, "longitude": 2})", std::nullopt},
        HostilePlace{"latitude off the globe", R"({ID, "latitude": 91, "longitude": 2})",
                     std::nullopt},
        HostilePlace{"longitude as text", R"({ID, "latitude": 1, "longitude": "2"})", std::nullopt},
        HostilePlace{"a device that is no identifier",
                     R"({ID, "latitude": 1, "longitude": 2, "device": "everything"})",
                     std::nullopt},
        HostilePlace{"a radius around the world",
                     R"({ID, "latitude": 1, "longitude": 2, "radius": 1e308})",
                     SafePlace::defaultRadius},
        HostilePlace{"a negative radius", R"({ID, "latitude": 1, "longitude": 2, "radius": -5})",
                     SafePlace::defaultRadius},
        HostilePlace{"a radius as text", R"({ID, "latitude": 1, "longitude": 2, "radius": "x"})",
                     SafePlace::defaultRadius}),
    LabelName());

TEST_F(SettingsFile, SnoozesEndAtTheirTimeOrWhenTheDeviceIsHeard)
{
    const QDateTime now(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC);
    AlertSnoozes snoozes(reopened());
    snoozes.snoozeUntil(buds, now.addSecs(3600));
    snoozes.snoozeUntilHeard(pencil);

    AlertSnoozes read(reopened());
    // The end is exclusive: the snooze holds at 3599 seconds and is over at 3600.
    EXPECT_TRUE(read.snoozed(buds, now.addSecs(3599)));
    EXPECT_FALSE(read.snoozed(buds, now.addSecs(3600)));
    // The pencil's snooze has no end time, so only the timed one counts here.
    EXPECT_EQ(read.nextEnd(now), now.addSecs(3600));
    read.heard(buds);
    EXPECT_TRUE(read.snoozed(buds, now)) << "a timed snooze outlasts a hearing";
    EXPECT_TRUE(read.snoozed(pencil, now.addYears(1)));
    // Hearing the device ends this kind of snooze, and the end must reach the file, since the
    // check reads it through newly opened settings.
    read.heard(pencil);
    EXPECT_FALSE(AlertSnoozes(reopened()).snoozed(pencil, now));
}

TEST_F(SettingsFile, SnoozesTheFileDoesNotHoldAsWrittenAreNone)
{
    const QDateTime now(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC);
    // In turn: text that is not JSON, an end that is a number, an end that is no date, and a
    // device that is no identifier. The middle two name a valid device, so ignoring just their end
    // would turn them into snoozes that last until the device is heard.
    AlertSnoozes snoozes(written(
        SettingsKeys::snoozedAlerts,
        {QStringLiteral("A0000000-0000-4000-8000-000000000001"),
         QStringLiteral(R"({"device": "A0000000-0000-4000-8000-000000000001", "until": 5})"),
         QStringLiteral(R"({"device": "A0000000-0000-4000-8000-000000000001", "until": "later"})"),
         QStringLiteral(R"({"device": "everyone"})")}));
    EXPECT_FALSE(snoozes.snoozed(buds, now));
    EXPECT_FALSE(snoozes.nextEnd(now));
}

struct QuietCase
{
    const char* label;
    const char* start;
    const char* end;
    /// Local time of day.
    QTime at;
    bool quiet;
    /// When they end, from `at`, if they hold it.
    std::optional<QTime> endsAt;
};

class QuietHoursAt : public SettingsFile, public ::testing::WithParamInterface<QuietCase>
{};

TEST_P(QuietHoursAt, HoldFromStartUntilEnd)
{
    const QuietCase& quiet = GetParam();
    const AppSettings& hoursFile = reopened();
    // Written through the store that hoursFile already reads from, so no reopening is needed
    // before the hours are read.
    store->setString(QString::fromLatin1(SettingsKeys::quietHoursStart),
                     QString::fromLatin1(quiet.start));
    store->setString(QString::fromLatin1(SettingsKeys::quietHoursEnd),
                     QString::fromLatin1(quiet.end));
    const QDateTime moment(QDate(2026, 3, 10), quiet.at, Qt::LocalTime);
    const std::optional<QuietHours> hours = QuietHours::read(hoursFile);
    // Hours that cannot be read come back as nullopt and count as not quiet.
    EXPECT_EQ(hours && hours->contains(moment), quiet.quiet);
    if (quiet.endsAt) {
        ASSERT_TRUE(hours);
        const QDateTime end = hours->endAfter(moment).toLocalTime();
        EXPECT_EQ(end.time(), *quiet.endsAt);
        // The time of day alone does not fix the date. With 22:00 to 07:00 and a moment of 23:30,
        // the end must be 07:00 on the next day, which is later than the moment and within 24
        // hours of it.
        EXPECT_GT(end, moment);
        EXPECT_LE(moment.secsTo(end), 24 * 3600);
    }
}

// When the start is later than the end, the hours run over midnight, so 23:30 and 06:59 are both
// inside 22:00 to 07:00. The end itself is outside, and equal times hold nothing rather than a
// whole day. An end of 25:00 is rejected, not wrapped to 01:00, which would have made 23:00 quiet.
INSTANTIATE_TEST_SUITE_P(
    Times, QuietHoursAt,
    ::testing::Values(
        QuietCase{"in the day", "09:00", "17:00", QTime(12, 0), true, QTime(17, 0)},
        QuietCase{"at their end", "09:00", "17:00", QTime(17, 0), false, {}},
        QuietCase{"before midnight", "22:00", "07:00", QTime(23, 30), true, QTime(7, 0)},
        QuietCase{"after midnight", "22:00", "07:00", QTime(6, 59), true, QTime(7, 0)},
        QuietCase{"outside, wrapping", "22:00", "07:00", QTime(12, 0), false, {}},
        QuietCase{"start and end the same", "22:00", "22:00", QTime(22, 0), false, {}},
        QuietCase{"no time of day", "late", "07:00", QTime(3, 0), false, {}},
        QuietCase{"an hour past the day", "22:00", "25:00", QTime(23, 0), false, {}}),
    LabelName());

} // namespace
