// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Models/DistanceText.h"

#include "Models/Device.h"

#include <gtest/gtest.h>

namespace {

// Checks the path from signal strength to metres and from metres to the text shown. The estimate
// is tested first as a bare number; the list text starts from a device and its optional signal,
// while the card text is given metres directly. The two texts differ in form, "3ft" against "10
// ft", and both round to the nearest whole number.
struct EstimateCase
{
    int rssi;
    double meters;
};

class EstimatedDistance : public ::testing::TestWithParam<EstimateCase>
{};

TEST_P(EstimatedDistance, FollowsThePathLossCurve)
{
    // The expected metres are written to three decimals, so they can be off by up to 0.0005; the
    // tolerance is just above that.
    EXPECT_NEAR(estimatedDistance(GetParam().rssi), GetParam().meters, 0.0006) << GetParam().rssi;
}

// The estimate grows as the signal weakens, from almost nothing at -1 to 15.833 at -100. A
// strength of 0 gives -1 instead of a distance.
INSTANTIATE_TEST_SUITE_P(Samples, EstimatedDistance,
                         ::testing::Values(EstimateCase{-60, 0.247}, EstimateCase{-69, 1.011},
                                           EstimateCase{-75, 1.822}, EstimateCase{-80, 2.925},
                                           EstimateCase{-90, 7.089}, EstimateCase{-100, 15.833},
                                           EstimateCase{-1, 0.0}, EstimateCase{0, -1.0}));

TEST(EstimatedDistance, UnknownStrengthOf127GivesAPositiveDistance)
{
    EXPECT_NEAR(estimatedDistance(127), 446.2, 0.05);
}

// An absent signal must give an absent text, not an empty one, so both ends of the case are
// optional.
struct ListCase
{
    std::optional<int> rssi;
    DistanceType unit;
    std::optional<QString> text;
};

class ListDistanceText : public ::testing::TestWithParam<ListCase>
{};

TEST_P(ListDistanceText, NumberAndAbbreviationWithoutSpace)
{
    const ListCase& c = GetParam();
    const Device device(QUuid::createUuid(), QStringLiteral("Buds"), c.rssi);
    // The 999 only marks an absent signal in a failure message.
    EXPECT_EQ(listDistanceText(device, c.unit), c.text) << c.rssi.value_or(999);
}

// Feet are converted from the unrounded metres: 127 gives about 446.2 m, or 1463.9 ft, hence
// "1464ft", whereas the rounded 446 m would give 1463. The -1 from a strength of 0 is converted
// like any other number, to -3.28 and so "-3ft".
INSTANTIATE_TEST_SUITE_P(
    Cases, ListDistanceText,
    ::testing::Values(ListCase{-69, DistanceType::meter, QStringLiteral("1m")},
                      ListCase{-69, DistanceType::feet, QStringLiteral("3ft")},
                      ListCase{-100, DistanceType::meter, QStringLiteral("16m")},
                      ListCase{-100, DistanceType::feet, QStringLiteral("52ft")},
                      ListCase{0, DistanceType::meter, QStringLiteral("-1m")},
                      ListCase{0, DistanceType::feet, QStringLiteral("-3ft")},
                      ListCase{127, DistanceType::meter, QStringLiteral("446m")},
                      ListCase{127, DistanceType::feet, QStringLiteral("1464ft")},
                      ListCase{-40, DistanceType::meter, QStringLiteral("0m")},
                      ListCase{std::nullopt, DistanceType::meter, std::nullopt},
                      ListCase{std::nullopt, DistanceType::feet, std::nullopt}));

struct CardCase
{
    double meters;
    DistanceType unit;
    const char* text;
};

class CardDistanceText : public ::testing::TestWithParam<CardCase>
{};

TEST_P(CardDistanceText, NumberSpaceAbbreviationRoundedToNearest)
{
    const CardCase& c = GetParam();
    EXPECT_EQ(cardDistanceText(c.meters, c.unit), QString::fromUtf8(c.text)) << c.meters;
}

// 3.0 m is 9.84 ft and becomes "10 ft"; 1000 m is 3280.84 ft and becomes "3281 ft", without a
// thousands separator. A negative number keeps its sign.
INSTANTIATE_TEST_SUITE_P(Cases, CardDistanceText,
                         ::testing::Values(CardCase{3.0, DistanceType::meter, "3 m"},
                                           CardCase{3.0, DistanceType::feet, "10 ft"},
                                           CardCase{0.0, DistanceType::meter, "0 m"},
                                           CardCase{2.6, DistanceType::meter, "3 m"},
                                           CardCase{1234.4, DistanceType::meter, "1234 m"},
                                           CardCase{1000.0, DistanceType::feet, "3281 ft"},
                                           CardCase{-1.0, DistanceType::meter, "-1 m"}));

} // namespace
