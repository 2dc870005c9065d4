// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Managers/AppSettings.h"

#include "Models/Device.h"
#include "Models/DistanceText.h"
#include "Platform/Linux/IniSettingsStore.h"
#include "Platform/Simulated/InMemorySettingsStore.h"
#include "TestSupport.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Pins down how `AppSettings` maps its properties to keys and raw values in a settings store. Some
// tests put a raw value in the store and read it through a getter; others write a property and
// inspect what the store then holds. The settings themselves live in the store, so a second
// `AppSettings` on the same store plays the part of a later launch. Most tests use a store in
// memory, and one goes through a real file. Keys and stored forms are checked literally, since
// changing either would orphan values in files already written.
struct StoredCase
{
    const char* label;
    // An invalid variant means the key is not written at all.
    QVariant stored;
    // Empty when the stored number is not one of the units.
    std::optional<DistanceType> read;
};

class ReadDistanceType : public ::testing::TestWithParam<StoredCase>
{};

// The two getters differ only for a number that is no unit: a stored 2 gives nothing from
// `storedDistanceUnit()` but metres from `distanceUnit()`.
TEST_P(ReadDistanceType, RecognisesOnlyTheUnitsRawValues)
{
    InMemorySettingsStore store;
    if (GetParam().stored.isValid()) {
        store.setValue(QStringLiteral("Distance"), GetParam().stored);
    }
    const AppSettings settings(store);
    EXPECT_EQ(settings.storedDistanceUnit(), GetParam().read) << GetParam().label;
    EXPECT_EQ(settings.distanceUnit(), GetParam().read.value_or(DistanceType::meter));
}

// A missing key and text that is no number both read as metres, just as 0 does, while an unknown
// number reads as no unit. The huge value is 2 to the power of 40, whose low 32 bits are all zero:
// cut down to an `int` before the check, it would pass for 0 and so for metres.
INSTANTIATE_TEST_SUITE_P(
    Stored, ReadDistanceType,
    ::testing::Values(StoredCase{"nothing", QVariant(), DistanceType::meter},
                      StoredCase{"0", 0, DistanceType::meter},
                      StoredCase{"1", 1, DistanceType::feet}, StoredCase{"2", 2, std::nullopt},
                      StoredCase{"-1", -1, std::nullopt},
                      StoredCase{"huge", qint64(1) << 40, std::nullopt},
                      StoredCase{"text 1", QStringLiteral("1"), DistanceType::feet},
                      StoredCase{"not a number", QStringLiteral("far"), DistanceType::meter}),
    LabelName());

TEST(AppSettings, SavedUnitSurvivesARestart)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Wendlebrook.conf"));
    {
        // The inner scope destroys this store before the file is opened again, so the value can
        // only come from the disk.
        IniSettingsStore store(path);
        AppSettings(store).setDistanceUnit(DistanceType::feet);
    }
    IniSettingsStore reopened(path);
    EXPECT_EQ(AppSettings(reopened).storedDistanceUnit(), DistanceType::feet);
    // The raw number is checked too, because the file holds 1 for feet and not a name.
    EXPECT_EQ(reopened.integer(QStringLiteral("Distance")), 1);
}

TEST(AppSettings, WithNothingStoredDistancesAreInMetres)
{
    InMemorySettingsStore store;
    // `value()` throws when there is no unit, so this line also proves that an empty store yields
    // one.
    const DistanceType unit = AppSettings(store).storedDistanceUnit().value();
    const Device device(QUuid::createUuid(), QStringLiteral("Buds"), -100);
    // The list writes the unit without a space, the card below with one.
    EXPECT_EQ(listDistanceText(device, unit), QStringLiteral("16m"));
    EXPECT_EQ(cardDistanceText(3, unit), QStringLiteral("3 m"));
}

// A raw value for the radius and the metres it must be read as; an invalid variant again leaves
// the key out.
struct RadiusCase
{
    const char* label;
    QVariant stored;
    double metres;
};

class LeftBehindRadius : public ::testing::TestWithParam<RadiusCase>
{};

TEST_P(LeftBehindRadius, TakesMetresFrom50To5000AndTheDefaultForAnythingElse)
{
    InMemorySettingsStore store;
    if (GetParam().stored.isValid()) {
        store.setValue(QStringLiteral("leftBehindRadius"), GetParam().stored);
    }
    // Both limits are included. A value beyond them is not moved to the nearest limit but replaced
    // by the default: 5000.1 gives 300, not 5000.
    EXPECT_EQ(AppSettings(store).leftBehindRadius(), GetParam().metres);
}

INSTANTIATE_TEST_SUITE_P(Values, LeftBehindRadius,
                         ::testing::Values(RadiusCase{"absent", QVariant(), 300},
                                           RadiusCase{"smallest", 50, 50},
                                           RadiusCase{"largest", 5000, 5000},
                                           RadiusCase{"as text", QStringLiteral("120.5"), 120.5},
                                           RadiusCase{"too small", 49.9, 300},
                                           RadiusCase{"too large", 5000.1, 300},
                                           RadiusCase{"negative", -400, 300},
                                           RadiusCase{"not a number", QStringLiteral("far"), 300}),
                         LabelName());

// One property and the two forms of its value: `written` as the property takes it, `stored` as the
// store keeps it. The key often differs from the property's name, as with `onboardingDone` under
// `isFirstLaunch`.
struct PropertyCase
{
    const char* label;
    const char* property;
    /// The key in the settings file, as files already written hold it.
    const char* key;
    // Also what reading the property must give back, so it has to be of the property's own type.
    QVariant written;
    /// What the store holds afterwards.
    QVariant stored;
};

class Property : public ::testing::TestWithParam<PropertyCase>
{};

TEST_P(Property, IsKeptUnderItsKeyReadsBackAndTellsOfAChangeOnce)
{
    const PropertyCase& c = GetParam();
    InMemorySettingsStore store;
    AppSettings settings(store);
    // Properties are looked up by name at run time, so a misspelt one gives -1 here instead of
    // failing to compile.
    const int index = settings.metaObject()->indexOfProperty(c.property);
    ASSERT_GE(index, 0) << c.property;
    const QMetaProperty property = settings.metaObject()->property(index);
    ASSERT_TRUE(property.hasNotifySignal());
    // Made before the first write, so that the count starts at zero for this property's own
    // signal.
    QSignalSpy changed(&settings, property.notifySignal());

    ASSERT_TRUE(property.write(&settings, c.written));
    EXPECT_EQ(store.value(QString::fromLatin1(c.key)), c.stored);
    EXPECT_EQ(property.read(&settings), c.written);
    EXPECT_EQ(changed.count(), 1);

    // Writing an equal value must still succeed, but without a second signal.
    ASSERT_TRUE(property.write(&settings, c.written));
    EXPECT_EQ(changed.count(), 1) << "the same value again is no change";

    // Read afresh from the file, as another process on it or a later launch does.
    const AppSettings later(store);
    EXPECT_EQ(property.read(&later), c.written);
}

const QStringList ids{QStringLiteral("A0000000-0000-4000-8000-000000000001")};
// Serves for both safe places and snoozes: the settings keep such entries as lists of text, and
// only their unchanged return is tested here.
const QStringList entries{QStringLiteral(R"({"device":"A0000000-0000-4000-8000-000000000001"})")};

// Several values change form on the way to the store. Times become text, so 22:05 is kept as
// "22:05"; scan lengths go from milliseconds to seconds, so 5500 is kept as 5.5; and a whole
// radius of 1000.0 is kept as the integer 1000, while 120.5 keeps its fraction. A new row needs a
// value other than the one an empty store reads as, because the test counts on the first write
// being a change.
INSTANTIATE_TEST_SUITE_P(
    EveryKey, Property,
    ::testing::Values(
        PropertyCase{"distance", "distanceUnit", "Distance",
                     QVariant::fromValue(DistanceType::feet), qint64(1)},
        PropertyCase{"onboarding", "onboardingDone", "isFirstLaunch", true, true},
        PropertyCase{"map tutorial", "mapTutorialDismissed", "isFirstView", true, true},
        PropertyCase{"rating switch", "rateUs", "rateUs", QStringLiteral("1"), QStringLiteral("1")},
        PropertyCase{"found taps", "foundClickCount", "foundClick", qint64(2), qint64(2)},
        PropertyCase{"beeps", "proximityBeeps", "proximityBeeps", true, true},
        PropertyCase{"watched", "watchedDevices", "saveNotification", ids, ids},
        PropertyCase{"notified", "notifiedDevices", "saveSendNotification", ids, ids},
        PropertyCase{"whole radius", "leftBehindRadius", "leftBehindRadius", 1000.0, qint64(1000)},
        PropertyCase{"radius with a fraction", "leftBehindRadius", "leftBehindRadius", 120.5,
                     120.5},
        PropertyCase{"safe places", "safePlaces", "safePlaces", entries, entries},
        PropertyCase{"snoozes", "snoozedAlerts", "snoozedAlerts", entries, entries},
        PropertyCase{"quiet start", "quietHoursStart", "quietHoursStart", QTime(22, 5),
                     QStringLiteral("22:05")},
        PropertyCase{"quiet end", "quietHoursEnd", "quietHoursEnd", QTime(7, 0),
                     QStringLiteral("07:00")},
        PropertyCase{"burst length", "backgroundScanLength", "backgroundScanSeconds", qint64(5500),
                     5.5},
        PropertyCase{"burst period", "backgroundScanPeriod", "backgroundScanPeriodSeconds",
                     qint64(30000), 30.0},
        PropertyCase{"support mail", "supportMailAddress", "supportMailAddress",
                     QStringLiteral("help@example.org"), QStringLiteral("help@example.org")},
        PropertyCase{"store page", "storePageAddress", "storePageAddress",
                     QStringLiteral("https://s.example"), QStringLiteral("https://s.example")},
        PropertyCase{"review page", "reviewPageAddress", "reviewPageAddress",
                     QStringLiteral("https://r.example"), QStringLiteral("https://r.example")},
        PropertyCase{"privacy", "privacyPolicyAddress", "privacyPolicyAddress",
                     QStringLiteral("https://p.example"), QStringLiteral("https://p.example")},
        PropertyCase{"terms", "termsOfUseAddress", "termsOfUseAddress",
                     QStringLiteral("https://t.example"), QStringLiteral("https://t.example")},
        PropertyCase{"remote values", "remoteConfigAddress", "remoteConfigAddress",
                     QStringLiteral("https://c.example"), QStringLiteral("https://c.example")},
        PropertyCase{"tiles", "mapTileAddress", "mapTileAddress",
                     QStringLiteral("https://m.example/{z}/{x}/{y}.png"),
                     QStringLiteral("https://m.example/{z}/{x}/{y}.png")},
        PropertyCase{"tiles file", "mapTilesFile", "mapTilesFile",
                     QStringLiteral("/maps/a.mbtiles"), QStringLiteral("/maps/a.mbtiles")},
        PropertyCase{"geocoder", "geocoderAddress", "geocoderAddress",
                     QStringLiteral("https://g.example"), QStringLiteral("https://g.example")},
        PropertyCase{"map share", "mapShareAddress", "mapShareAddress",
                     QStringLiteral("https://share.example"),
                     QStringLiteral("https://share.example")},
        PropertyCase{"web contact", "webContactAddress", "webContactAddress",
                     QStringLiteral("ops@example.org"), QStringLiteral("ops@example.org")}),
    LabelName());

TEST(AppSettings, NoQuietHoursRemovesBothTimesFromTheFile)
{
    InMemorySettingsStore store;
    AppSettings settings(store);
    settings.setQuietHoursStart(QTime(22, 0));
    settings.setQuietHoursEnd(QTime(7, 0));
    // Created after both times are set, so it counts only the removal.
    QSignalSpy startChanged(&settings, &AppSettings::quietHoursStartChanged);
    // An invalid time stands for no quiet hours and must remove the key, not store an empty text.
    settings.setQuietHoursStart(QTime());
    settings.setQuietHoursEnd(QTime());
    EXPECT_FALSE(store.value(QStringLiteral("quietHoursStart")).isValid());
    EXPECT_FALSE(store.value(QStringLiteral("quietHoursEnd")).isValid());
    EXPECT_EQ(startChanged.count(), 1);
}

TEST(AppSettings, AddressesAreTrimmedAndNoTextReadsAsNone)
{
    InMemorySettingsStore store;
    // Blanks on both sides and a line break, as a hand-edited file may hold.
    store.setValue(QStringLiteral("geocoderAddress"), QStringLiteral("  https://g.example \n"));
    // Two items on purpose: Qt turns a string list into text when it has exactly one item, so a
    // list of one would read as an address.
    store.setValue(QStringLiteral("mapShareAddress"), QStringList{QStringLiteral("a"), {}});
    const AppSettings settings(store);
    EXPECT_EQ(settings.geocoderAddress(), QStringLiteral("https://g.example"));
    EXPECT_EQ(settings.mapShareAddress(), QString());
    // This key was never written, so absent and unusable values read alike.
    EXPECT_EQ(settings.supportMailAddress(), QString());
}

} // namespace
