// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConsoleCapture.h"
#include "Managers/AppSettings.h"
#include "Managers/ScanSchedule.h"
#include "Managers/SettingsKeys.h"
#include "Platform/Linux/IniSettingsStore.h"
#include "Platform/Simulated/InMemorySettingsStore.h"
#include "TestSupport.h"

#include <cmath>
#include <limits>

#include <QRect>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Whatever a settings file holds where a setting is expected, every kind of setting reads as its
// default, without undefined behaviour (this program runs under UBSan).

namespace {

// Stores one unsuitable value under all the keys at once and checks that the typed settings still
// give their defaults. Each value goes in twice, through a real ini file and through the in-memory
// store, and expectDefaults() judges both by way of the common SettingsStore interface. A separate
// test counts console lines to see how often a bad radius is reported.
struct HostileCase
{
    const char* label;
    /// Written into the file by QSettings itself, so typed values keep their type.
    QVariant stored;
};

// A key left out of this list would be absent from the store and read as its default anyway, so
// its check would prove nothing.
const char* const keys[] = {SettingsKeys::distance,
                            SettingsKeys::onboardingDone,
                            SettingsKeys::proximityBeeps,
                            SettingsKeys::foundClickCount,
                            SettingsKeys::rateUs,
                            SettingsKeys::watchedDevices,
                            SettingsKeys::backgroundScanLength,
                            SettingsKeys::backgroundScanPeriod,
                            SettingsKeys::leftBehindRadius,
                            SettingsKeys::quietHoursStart,
                            SettingsKeys::mapTutorialDismissed};

class HostileValue : public ::testing::TestWithParam<HostileCase>
{
protected:
    /// The settings file with `value` under every key the application reads.
    IniSettingsStore& file(const QVariant& value)
    {
        {
            // The inner block matters: QSettings writes pending changes out when it is destroyed,
            // so the file is complete before the store opens it.
            QSettings writer(path, QSettings::IniFormat);
            for (const char* name : keys) {
                writer.setValue(QString::fromLatin1(name), value);
            }
        }
        store.emplace(path);
        return *store;
    }

    // Declared first and so destroyed last: the store is closed before the folder is removed.
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("Wendlebrook.conf"));
    std::optional<IniSettingsStore> store;
};

void expectDefaults(SettingsStore& settings)
{
    const auto key = [](const char* name) { return QString::fromLatin1(name); };
    const AppSettings typed(settings);
    EXPECT_EQ(typed.foundClickCount(), 0);
    EXPECT_FALSE(typed.onboardingDone());
    EXPECT_FALSE(typed.proximityBeeps());
    EXPECT_FALSE(typed.mapTutorialDismissed());
    EXPECT_EQ(typed.distanceUnit(), DistanceType::meter);
    // Length and period are compared with a default-constructed ScanBursts, so this check follows
    // when those defaults change. The radius below is a literal and does not.
    const ScanBursts bursts = ScanBursts::fromSettings(typed);
    EXPECT_EQ(bursts.length, ScanBursts().length);
    EXPECT_EQ(bursts.period, ScanBursts().period);
    EXPECT_EQ(typed.leftBehindRadius(), 300);
    // Having no start time is the default, and it shows as an invalid value.
    EXPECT_FALSE(typed.quietHoursStart().isValid());
    // Texts, numbers and lists read as what they are; anything else as no text and no list.
    const int type = settings.value(key(SettingsKeys::rateUs)).typeId();
    // The type is asked of the store, not taken from the test case, because an ini file can hand a
    // number back as text. A map or a rectangle is none of these types, so it must read as no
    // text.
    const bool textOrNumber = type == QMetaType::QString || type == QMetaType::Double ||
                              type == QMetaType::Float || type == QMetaType::ULongLong;
    if (!textOrNumber) {
        EXPECT_EQ(settings.string(key(SettingsKeys::rateUs)), std::nullopt);
    }
    // A string list is a proper value for the watched devices, so it is exempt here, though the
    // check above still wants no text from it.
    if (!textOrNumber && type != QMetaType::QStringList) {
        EXPECT_TRUE(settings.stringList(key(SettingsKeys::watchedDevices)).isEmpty());
    }
}

TEST_P(HostileValue, ReadsAsTheDefaultOfEveryKind)
{
    {
        // The trace ends with its block, so a failure in the second pass is not labelled with both
        // places.
        SCOPED_TRACE("in the settings file");
        expectDefaults(file(GetParam().stored));
    }
    SCOPED_TRACE("in memory");
    InMemorySettingsStore memory;
    for (const char* name : keys) {
        memory.setValue(QString::fromLatin1(name), GetParam().stored);
    }
    expectDefaults(memory);
}

constexpr double infinity = std::numeric_limits<double>::infinity();

// Each number is a trap for a plain conversion. The largest signed 64-bit value is about 9.22e18,
// so casting 9.3e18 is undefined, and the largest quint64 would wrap to -1. Qt also parses the
// texts "nan" and "inf" as doubles. The list, map and rectangle are built from ones, so code that
// picked out a single part would find a plausible value instead of falling back.
INSTANTIATE_TEST_SUITE_P(
    File, HostileValue,
    ::testing::Values(HostileCase{"NaN", std::numeric_limits<double>::quiet_NaN()},
                      HostileCase{"infinity", infinity}, HostileCase{"minus infinity", -infinity},
                      HostileCase{"1e300", 1e300}, HostileCase{"minus 1e300", -1e300},
                      HostileCase{"just past the largest whole number", 9.3e18},
                      HostileCase{"float NaN", std::numeric_limits<float>::quiet_NaN()},
                      HostileCase{"unsigned beyond signed",
                                  QVariant::fromValue(std::numeric_limits<quint64>::max())},
                      HostileCase{"text", QStringLiteral("abc")},
                      HostileCase{"text nan", QStringLiteral("nan")},
                      HostileCase{"text infinity", QStringLiteral("inf")},
                      HostileCase{"text 1e300", QStringLiteral("1e300")},
                      HostileCase{"text huge", QStringLiteral("99999999999999999999999")},
                      HostileCase{"list", QStringList{QStringLiteral("1"), QStringLiteral("true")}},
                      HostileCase{"map", QVariantMap{{QStringLiteral("1"), 1}}},
                      HostileCase{"rectangle", QRect(1, 1, 1, 1)},
                      HostileCase{"bytes", QByteArray("\x01\xff", 2)}),
    LabelName());

TEST(HostileRadius, ABadRadiusIsToldOnceNotAtEveryPositionFix)
{
    // The watcher reads the radius at every position fix, all day.
    InMemorySettingsStore settings;
    const QString key = QString::fromLatin1(SettingsKeys::leftBehindRadius);
    // Has to exist before the first read, or the first message would be missed.
    const ConsoleCapture console;
    // Counts the lines that name this key, so other console output does not disturb the result.
    const auto told = [&console, &key] { return console.lines().filter(key).size(); };
    settings.setValue(key, QStringLiteral("a long way"));
    const AppSettings typed(settings);
    for (int fix = 0; fix < 3; ++fix) {
        EXPECT_EQ(typed.leftBehindRadius(), 300);
    }
    EXPECT_EQ(told(), 1);
    // A proper number this time, yet the radius still reads as 300: being numeric is not enough to
    // be accepted.
    settings.setValue(key, 40);
    for (int fix = 0; fix < 3; ++fix) {
        EXPECT_EQ(typed.leftBehindRadius(), 300);
    }
    // The total covers all six reads: one message for the text and one for 40.
    EXPECT_EQ(told(), 2) << "a new bad value is told again";
}

} // namespace
