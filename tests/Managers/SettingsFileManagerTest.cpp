// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Managers/SettingsFileManager.h"

#include "Models/Device.h"
#include "Models/DistanceText.h"
#include "Platform/Linux/IniSettingsStore.h"
#include "Platform/Simulated/InMemorySettingsStore.h"
#include "TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct StoredCase
{
    const char* label;
    QVariant stored;
    std::optional<DistanceType> read;
};

class ReadDistanceType : public ::testing::TestWithParam<StoredCase>
{};

TEST_P(ReadDistanceType, RecognisesOnlyTheUnitsRawValues)
{
    InMemorySettingsStore store;
    if (GetParam().stored.isValid()) {
        store.setValue(QStringLiteral("Distance"), GetParam().stored);
    }
    const SettingsFileManager manager(store);
    EXPECT_EQ(manager.readDistanceType(), GetParam().read) << GetParam().label;
}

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

TEST(SettingsFileManager, SavedUnitSurvivesARestart)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Wendlebrook.conf"));
    {
        IniSettingsStore store(path);
        SettingsFileManager(store).saveDistanceType(DistanceType::feet);
    }
    IniSettingsStore reopened(path);
    EXPECT_EQ(SettingsFileManager(reopened).readDistanceType(), DistanceType::feet);
    EXPECT_EQ(reopened.integer(QStringLiteral("Distance")), 1);
}

TEST(SettingsFileManager, WithNothingStoredDistancesAreInMetres)
{
    InMemorySettingsStore store;
    const DistanceType unit = SettingsFileManager(store).readDistanceType().value();
    const Device device(QUuid::createUuid(), QStringLiteral("Buds"), -100);
    EXPECT_EQ(listDistanceText(device, unit), QStringLiteral("16m"));
    EXPECT_EQ(cardDistanceText(3, unit), QStringLiteral("3 m"));
}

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
    InMemorySettingsStore settings;
    if (GetParam().stored.isValid()) {
        settings.setValue(QStringLiteral("leftBehindRadius"), GetParam().stored);
    }
    EXPECT_EQ(SettingsFileManager::leftBehindRadius(settings), GetParam().metres);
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

} // namespace
