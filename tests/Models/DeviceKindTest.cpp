// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Models/DeviceKind.h"

#include "Models/Device.h"

#include <gtest/gtest.h>

namespace {

// Checks how a device's kind is found: from a name by keyword, from a Device object through the
// name it advertised, and from the raw text form of a kind. The name rule runs as a table in which
// each row is a test of its own, so a new keyword needs only a new row. The Device tests then show
// which of a device's names feeds that rule.
struct KindCase
{
    const char* advertisedName;
    DeviceKind expected;
};

class DeviceKindRule : public ::testing::TestWithParam<KindCase>
{};

TEST_P(DeviceKindRule, FirstMatchingKeywordOfTheLowerCasedNameWins)
{
    const KindCase& c = GetParam();
    EXPECT_EQ(deviceKind(QString::fromUtf8(c.advertisedName)), c.expected) << c.advertisedName;
}

// Rows with two candidate words pin the order: "Watch Speaker" must give watch, and "Headphones",
// which also contains "phone", must give headphones. The bluetooth kind is the fallback, so
// "Bluetooth Speaker" is still a speaker.
INSTANTIATE_TEST_SUITE_P(
    Names, DeviceKindRule,
    ::testing::Values(
        KindCase{"iPad", DeviceKind::pad}, KindCase{"AirPods", DeviceKind::pods},
        KindCase{"MacBook", DeviceKind::book}, KindCase{"AirTag", DeviceKind::tag},
        KindCase{"Watch Speaker", DeviceKind::watch}, KindCase{"JBL SPEAKER", DeviceKind::speaker},
        KindCase{"Sony WH-1000XM4", DeviceKind::bluetooth},
        KindCase{"Galaxy Buds", DeviceKind::bluetooth}, KindCase{"Apple Watch", DeviceKind::watch},
        KindCase{"Apple Pencil", DeviceKind::pencil}, KindCase{"LG TV", DeviceKind::tv},
        KindCase{"Headphones", DeviceKind::headphones},
        KindCase{"Bose headphones 700", DeviceKind::headphones},
        KindCase{"iPhone", DeviceKind::phone}, KindCase{"Bluetooth Speaker", DeviceKind::speaker},
        KindCase{"My Bluetooth thing", DeviceKind::bluetooth},
        KindCase{"no name", DeviceKind::bluetooth}, KindCase{"", DeviceKind::bluetooth},
        // Non-ASCII names are matched as text, not bytes.
        KindCase{"ÉCOUTEURS HEADPHONES ♫", DeviceKind::headphones},
        KindCase{"Ｗatch", DeviceKind::bluetooth}));

// The shown name would give watch if it were used, so this fails as soon as kind() falls back to
// it.
TEST(DeviceKind, DeviceWithoutAdvertisedNameIsBluetoothWhateverItsShownName)
{
    const Device device(QUuid::createUuid(), QStringLiteral("Apple Watch"));
    EXPECT_EQ(device.kind(), DeviceKind::bluetooth);
    EXPECT_EQ(device.kindIcon(), QStringLiteral("BluetoothIcons/bluetooth"));
}

TEST(DeviceKind, RenamedDeviceKeepsTheKindOfItsAdvertisedName)
{
    Device device(QUuid::createUuid(), QStringLiteral("AirPods Pro"), -60, {}, 0,
                  QStringLiteral("AirPods Pro"));
    device.name = QStringLiteral("Kitchen speaker");
    EXPECT_EQ(device.kind(), DeviceKind::pods);
    EXPECT_EQ(device.kindIcon(), QStringLiteral("BluetoothIcons/pods"));
}

// Unlike the keyword search, the raw value lookup neither folds case nor accepts a longer word,
// and a null string gives no kind rather than the fallback.
TEST(DeviceKind, RawValuesRoundTripAndMatchExactly)
{
    for (const DeviceKind kind : allDeviceKinds) {
        EXPECT_EQ(deviceKindFromRawValue(rawValue(kind)), kind);
    }
    EXPECT_EQ(deviceKindFromRawValue(QStringLiteral("Watch")), std::nullopt);
    EXPECT_EQ(deviceKindFromRawValue(QStringLiteral("watches")), std::nullopt);
    EXPECT_EQ(deviceKindFromRawValue(QString()), std::nullopt);
}

} // namespace
