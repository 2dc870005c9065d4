// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BaseUi/Map/MapGeometry.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

using namespace MapGeometry;

TEST(MapGeometry, ProjectsAndReadsBackPlaces)
{
    // The tile of a known place at zoom 16, as tile servers number it.
    const QPointF tower = worldPoint({48.8584, 2.2945}, 16) / tileSize;
    EXPECT_EQ(static_cast<int>(tower.x()), 33185);
    EXPECT_EQ(static_cast<int>(tower.y()), 22545);
    EXPECT_DOUBLE_EQ(worldPoint({0, 0}, 0).x(), 128);
    EXPECT_NEAR(worldPoint({0, 0}, 0).y(), 128, 1e-9);

    for (const Location place : {Location{48.8584, 2.2945}, Location{-33.86, 151.21},
                                 Location{64.1, -21.9}, Location{0, -179.5}}) {
        const Location back = location(worldPoint(place, 17), 17);
        EXPECT_NEAR(back.latitude, place.latitude, 1e-9);
        EXPECT_NEAR(back.longitude, place.longitude, 1e-9);
    }
    // The poles are cut where the projection ends instead of going to infinity.
    EXPECT_TRUE(std::isfinite(worldPoint({90, 0}, 3).y()));
    EXPECT_NEAR(location(QPointF(0, -5000), 3).latitude, maximumLatitude, 1e-6);
}

TEST(MapGeometry, FitsARegionIntoTheView)
{
    // 500 m across a 390-point-wide view at the equator: 1.28 m per point.
    const double zoom = zoomToFit({0, 0}, 500, 500, QSizeF(390, 700));
    EXPECT_NEAR(metersPerPoint(0, zoom), 500.0 / 390, 1e-9);
    // The narrower side decides, so the whole region shows.
    EXPECT_NEAR(metersPerPoint(0, zoomToFit({0, 0}, 500, 500, QSizeF(700, 390))), 500.0 / 390,
                1e-9);
    // At 60 degrees north a tile covers half the metres it covers at the equator: one zoom
    // level shallower for the same region.
    EXPECT_NEAR(zoomToFit({60, 0}, 500, 500, QSizeF(390, 700)), zoom - 1, 1e-9);
    EXPECT_EQ(zoomToFit({0, 0}, 500, 500, QSizeF()), minimumZoom);
    EXPECT_EQ(zoomToFit({0, 0}, 0.001, 0.001, QSizeF(390, 700)), maximumZoom);
}

struct ScaleCase
{
    double metersPerPoint;
    bool feet;
    double points;
    const char* text;
};

class ScaleBarLength : public ::testing::TestWithParam<ScaleCase>
{};

TEST_P(ScaleBarLength, IsTheLongestRoundLengthThatFits)
{
    const ScaleCase c = GetParam();
    const ScaleBar bar = scaleBar(c.metersPerPoint, 100, c.feet);
    EXPECT_EQ(bar.text, QString::fromUtf8(c.text));
    EXPECT_NEAR(bar.points, c.points, 1e-6);
    EXPECT_LE(bar.points, 100);
}

INSTANTIATE_TEST_SUITE_P(Lengths, ScaleBarLength,
                         ::testing::Values(ScaleCase{1.28, false, 100 / 1.28, "100 m"},
                                           ScaleCase{0.6, false, 50 / 0.6, "50 m"},
                                           ScaleCase{1, false, 100, "100 m"},
                                           ScaleCase{3, false, 200 / 3.0, "200 m"},
                                           ScaleCase{12, false, 1000 / 12.0, "1 km"},
                                           ScaleCase{30, false, 2000 / 30.0, "2 km"},
                                           ScaleCase{1, true, 200 * 0.3048, "200 ft"},
                                           ScaleCase{20, true, 1609.344 / 20, "1 mi"},
                                           ScaleCase{100, true, 5 * 1609.344 / 100, "5 mi"}));

TEST(MapGeometry, NoScaleBarWithoutAScale)
{
    EXPECT_TRUE(scaleBar(0, 100, false).text.isEmpty());
    EXPECT_TRUE(scaleBar(std::nan(""), 100, false).text.isEmpty());
}

} // namespace
