// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Flows/SpeakerTest/CircularSlider.h"

#include "BaseUi/NamedColors.h"

#include <cmath>

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QtMath>

#include <gtest/gtest.h>

namespace {

/// The speaker test's slider: a 270-degree arc for the values 0 to 90.
class SpeakerSlider : public ::testing::Test
{
protected:
    // An arc of 270 degrees for 90 values makes each value 3 degrees wide, the ratio behind the
    // angles expected below.
    void SetUp() override
    {
        slider.setSize(QSizeF(300, 300));
        slider.setMaximumAngle(270);
        slider.setMinimumValue(0);
        slider.setMaximumValue(90);
        slider.setLineWidth(35);
    }

    /// The point in direction `angle` at `distance` from the centre.
    QPointF towards(double angle, double distance = 100) const
    {
        // Cosine and sine start at the positive x axis, so a quarter turn is taken off to put 0 at
        // north. With y growing downwards the angles run clockwise: 90 gives t = 0 and a point
        // straight to the right of the centre.
        const double t = qDegreesToRadians(angle) - M_PI / 2;
        return slider.centre() + QPointF(distance * std::cos(t), distance * std::sin(t));
    }

    CircularSlider slider;
};

TEST(CircularSliderDefaults, AreTheInitialOnes)
{
    const CircularSlider slider;
    EXPECT_EQ(slider.minimumValue(), 0);
    EXPECT_EQ(slider.maximumValue(), 100);
    EXPECT_EQ(slider.maximumAngle(), 360);
    EXPECT_FALSE(slider.handleColor().isValid()) << "none until drawn";
    EXPECT_EQ(slider.handleType(), CircularSliderHandleType::semiTransparentWhiteSmallCircle);
    EXPECT_EQ(slider.lineWidth(), 5);
    EXPECT_EQ(slider.unfilledArcLineCap(), CircularTrig::LineCap::butt);
    EXPECT_EQ(slider.filledArcLineCap(), CircularTrig::LineCap::butt);
    EXPECT_EQ(slider.angleFromNorth(), 0);
    // A radius of -1 stands for none set; the effective radius then comes from the bounds, as the
    // geometry test shows.
    EXPECT_EQ(slider.radius(), -1);
    EXPECT_FALSE(slider.circularSliderHandle().highlighted);
    const auto named = [](const char* name) {
        return NamedColors::color(QString::fromLatin1(name)).value();
    };
    // The leading space in the first three names is part of the key that is looked up. The list
    // has to hold seven colours, because with only two the filled arc is not drawn.
    EXPECT_EQ(slider.filledGradientColors(),
              (QList<QColor>{named(" mainBlue"), named(" mainBlue"), named(" mainBlue"),
                             named("gradient1"), named("gradient2"), named("gradient3"),
                             named("gradient4")}));
    EXPECT_EQ(slider.unfilledColor(), named("separatorTableColor"));
}

TEST(CircularSliderGeometry, DerivesEdgeRadiusAndHandleFromTheLineAndBounds)
{
    CircularSlider slider;
    slider.setSize(QSizeF(300, 300));
    slider.setLineWidth(35);
    // The edge is half the line width rounded up: 17.5 becomes 18, and 2.5 becomes 3 further down.
    // The radius is half the side less the edge and 8 more, 150 - 18 - 8 = 124, while the handle
    // takes the unrounded half, 17.5 + 8 = 25.5.
    EXPECT_EQ(slider.edge(), 18);
    EXPECT_EQ(slider.effectiveRadius(), 124);
    EXPECT_EQ(slider.handleRadius(), 25.5);
    EXPECT_EQ(slider.centre(), QPointF(150, 150));
    EXPECT_EQ(slider.handleCentre(), QPointF(150, 26)) << "at north";

    // With unequal sides the shorter one counts: 100 - 3 - 8 = 89.
    slider.setSize(QSizeF(300, 200));
    slider.setLineWidth(5);
    EXPECT_EQ(slider.edge(), 3);
    EXPECT_EQ(slider.effectiveRadius(), 89);

    // A radius set by hand replaces the one derived from the bounds, and the implicit width is
    // built from it: 100 + 6 = 106.
    slider.setRadius(50);
    EXPECT_EQ(slider.effectiveRadius(), 50);
    EXPECT_EQ(slider.implicitWidth(), 2 * 50 + 2 * 3);
}

TEST(CircularTrigTest, MeasuresDegreesClockwiseFromNorth)
{
    const QPointF centre(10, 10);
    EXPECT_DOUBLE_EQ(CircularTrig::degreesFromNorth(centre, {10, 0}), 0);
    EXPECT_DOUBLE_EQ(CircularTrig::degreesFromNorth(centre, {20, 10}), 90);
    EXPECT_DOUBLE_EQ(CircularTrig::degreesFromNorth(centre, {10, 20}), 180);
    EXPECT_DOUBLE_EQ(CircularTrig::degreesFromNorth(centre, {0, 10}), 270);
    EXPECT_DOUBLE_EQ(CircularTrig::degreesFromNorth(centre, {0, 0}), 315);
    // Both points lie a hair beside north. The one on the right must give almost 0 and the one on
    // the left must stay under 360, so a full turn is never reported as an angle of its own.
    EXPECT_NEAR(CircularTrig::degreesFromNorth(centre, {10.001, -100}), 0, 0.001);
    EXPECT_LT(CircularTrig::degreesFromNorth(centre, {9.999, -100}), 360);
}

TEST(CircularTrigTest, PlacesPointsOnTheCircleRoundedToWholePoints)
{
    // The results are offsets from the centre with y growing downwards, so north is negative y.
    EXPECT_EQ(CircularTrig::pointOnCircle(124, 0), QPointF(0, -124));
    EXPECT_EQ(CircularTrig::pointOnCircle(124, 90), QPointF(124, 0));
    EXPECT_EQ(CircularTrig::pointOnCircle(124, 180), QPointF(0, 124));
    EXPECT_EQ(CircularTrig::pointOnCircle(124, 270), QPointF(-124, 0));
    // 124 × sin 12° = 25.78, 124 × cos 12° = 121.29.
    EXPECT_EQ(CircularTrig::pointOnCircle(124, 12), QPointF(26, -121));
    // Halves go away from zero.
    EXPECT_EQ(CircularTrig::pointOnCircle(0.5, 90), QPointF(1, 0));
    EXPECT_EQ(CircularTrig::pointOnCircle(0.5, 270), QPointF(-1, 0));
}

TEST_F(SpeakerSlider, MapsValuesToAnglesAndBack)
{
    QSignalSpy changed(&slider, &CircularSlider::valueChanged);
    // 4 × 270 / 90 = 12 degrees.
    slider.setValue(4);
    EXPECT_EQ(slider.angleFromNorth(), 12);
    EXPECT_EQ(slider.value(), 4);
    EXPECT_EQ(changed.count(), 1);

    // 269 / 3 is 89.67 and reads as 89: the value is cut down, not rounded, so the maximum appears
    // only at the very end of the arc.
    slider.moveHandle(269);
    EXPECT_EQ(slider.value(), 89);
    slider.moveHandle(270);
    EXPECT_EQ(slider.value(), 90);
    slider.moveHandle(0);
    EXPECT_EQ(slider.value(), 0);
    EXPECT_EQ(changed.count(), 1) << "moving the handle alone sends nothing";
}

TEST_F(SpeakerSlider, ReadsValuesWithoutAddingTheMinimumBack)
{
    // The span is still 90, so half the arc reads as 45; with the minimum added it would be 55.
    slider.setMinimumValue(10);
    slider.setMaximumValue(100);
    slider.moveHandle(135);
    EXPECT_EQ(slider.value(), 45);
}

// One starting position of the handle and the angle it must have after a touch in the gap.
struct GapCase
{
    const char* label;
    int handleBefore;
    int handleAfter;
};

class SpeakerSliderGap : public SpeakerSlider, public ::testing::WithParamInterface<GapCase>
{};

// The touch is at 300 degrees in each case, so it is the handle's earlier position that picks the
// end. Below half of the arc it goes to 0, above it to 270, and at exactly 135 it stays, yet the
// signal is still sent once.
TEST_P(SpeakerSliderGap, ATouchInTheGapJumpsToTheNearerEndOfTheArc)
{
    slider.moveHandle(GetParam().handleBefore);
    QSignalSpy changed(&slider, &CircularSlider::valueChanged);
    EXPECT_TRUE(slider.continueTracking(towards(300)));
    EXPECT_EQ(slider.angleFromNorth(), GetParam().handleAfter);
    EXPECT_EQ(changed.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Sides, SpeakerSliderGap,
                         ::testing::Values(GapCase{"first half", 100, 0},
                                           GapCase{"second half", 200, 270},
                                           GapCase{"middle", 135, 135}),
                         LabelName());

TEST_F(SpeakerSlider, FollowsATouchToTheFloorOfItsAngle)
{
    QSignalSpy changed(&slider, &CircularSlider::valueChanged);
    // 45.9 degrees is cut to 45, which is the value 15 at 3 degrees each.
    EXPECT_TRUE(slider.continueTracking(towards(45.9)));
    EXPECT_EQ(slider.angleFromNorth(), 45);
    EXPECT_EQ(slider.value(), 15);

    const QPointF centre = slider.centre();
    // Points straight along the axes give exact angles whatever their distance from the centre.
    // The last one, 270, is the end of the arc and still belongs to it, not to the gap.
    for (const auto& [point, angle] :
         {std::pair{centre + QPointF(0, -80), 0}, std::pair{centre + QPointF(80, 0), 90},
          std::pair{centre + QPointF(0, 80), 180}, std::pair{centre + QPointF(-80, 0), 270}}) {
        EXPECT_TRUE(slider.continueTracking(point));
        EXPECT_EQ(slider.angleFromNorth(), angle) << point.x() << "," << point.y();
    }
    EXPECT_EQ(changed.count(), 5);

    // A refused touch leaves the handle at the 270 of the last point and sends no signal.
    EXPECT_FALSE(slider.continueTracking(centre)) << "the centre has no direction";
    EXPECT_EQ(slider.angleFromNorth(), 270);
    EXPECT_EQ(changed.count(), 5);
}

TEST_F(SpeakerSlider, IsHitByItsHandleSquareAndItsDiscOnlyWithAnEvent)
{
    EXPECT_EQ(slider.touchSquareSide(), 44);
    slider.setValue(4);
    const QPointF handle = slider.handleCentre();
    // Value 4 is 12 degrees, where the rounded offset is (26, -121); added to the centre (150,
    // 150) it gives (176, 29).
    EXPECT_EQ(handle, QPointF(176, 29));
    // The touch square's corner is in, edges included.
    EXPECT_TRUE(slider.pointInside(handle + QPointF(22, -22), true));
    // The square reaches 22 to each side of the handle. Its corner is about 151 from the centre,
    // beyond the disc, so only the square can decide here.
    EXPECT_FALSE(slider.pointInside(handle + QPointF(22.5, -22), true));
    EXPECT_FALSE(slider.pointInside(handle + QPointF(22, -22), false));
    // The disc up to the outer edge of the arc, R + 17.5 = 141.5, the middle included.
    EXPECT_TRUE(slider.pointInside(slider.centre(), true));
    EXPECT_TRUE(slider.pointInside(slider.centre() + QPointF(0, 141.4), true));
    // Unlike the square, the disc leaves out its own edge: 141.4 is a hit, 141.5 is not.
    EXPECT_FALSE(slider.pointInside(slider.centre() + QPointF(0, 141.5), true));
    EXPECT_TRUE(slider.contains(slider.centre()));
    // This point is within the 300 by 300 bounds but about 211 from the centre, so the bounds
    // alone do not make a hit.
    EXPECT_FALSE(slider.contains(QPointF(1, 299)));

    slider.setLineWidth(120);
    // The side stays at 44 for a line of 35 and has grown to 60, half the line width, at 120.
    EXPECT_EQ(slider.touchSquareSide(), 60);
}

TEST_F(SpeakerSlider, DrawsTheArcsAndTheHandleAndRecordsItsFrame)
{
    slider.setUnfilledArcLineCap(CircularTrig::LineCap::round);
    slider.setFilledArcLineCap(CircularTrig::LineCap::round);
    slider.setValue(45);
    QImage image(300, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The painter lives in a block of its own so that it has finished with the image before
        // the pixels are read.
        QPainter painter(&image);
        slider.paint(&painter);
    }
    EXPECT_EQ(slider.handleColor(), QColor(Qt::white));
    const QPointF handle = slider.handleCentre();
    // Painting also stores the handle's frame: a square of twice the handle radius, 51, around its
    // centre.
    EXPECT_EQ(slider.circularSliderHandle().frame,
              QRectF(handle.x() - 25.5, handle.y() - 25.5, 51, 51));
    EXPECT_EQ(image.pixelColor(handle.toPoint()), QColor(Qt::white));
    // On the arc: filled up to the handle (at 135 degrees), flat after it; the gap is empty.
    const auto at = [&](double angle) {
        return image.pixelColor(towards(angle, slider.effectiveRadius()).toPoint());
    };
    // The samples keep clear of the round caps and the handle: 200 lies between the handle and the
    // arc's end, 30 well before the handle, and 315 in the middle of the gap.
    EXPECT_EQ(at(200), slider.unfilledColor());
    EXPECT_NE(at(30), slider.unfilledColor());
    EXPECT_GT(at(30).alpha(), 250);
    EXPECT_EQ(at(315).alpha(), 0);
    // Nothing at the centre: the background is clear.
    EXPECT_EQ(image.pixelColor(150, 150).alpha(), 0);
}

TEST_F(SpeakerSlider, DrawsNoFilledArcWithoutSevenColours)
{
    slider.setValue(45);
    // Two colours are too few, so the filled arc is left out while the unfilled one is still
    // drawn. That is why its colour shows at 20 degrees, a place the value 45 would otherwise
    // fill.
    slider.setFilledGradientColors({Qt::red, Qt::green});
    QImage image(300, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        slider.paint(&painter);
    }
    EXPECT_EQ(image.pixelColor(towards(20, slider.effectiveRadius()).toPoint()),
              slider.unfilledColor());
}

TEST_F(SpeakerSlider, ColoursTheArcFromTheLastColourAtTheLowerLeftToTheFirstAtTheUpperRight)
{
    slider.setMaximumAngle(360);
    slider.setFilledGradientColors(
        {Qt::blue, Qt::blue, Qt::blue, Qt::blue, Qt::red, Qt::red, Qt::red});
    // At 359 of 360 degrees nearly the whole circle is filled, and the handle near the top covers
    // neither of the two sample points.
    slider.moveHandle(359);
    QImage image(300, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        slider.paint(&painter);
    }
    const auto at = [&](double angle) {
        return image.pixelColor(towards(angle, slider.effectiveRadius()).toPoint());
    };
    // The limits of 200 and 50 leave room for some blending between the colours while still
    // telling red from blue.
    EXPECT_GT(at(225).red(), 200) << "lower left";
    EXPECT_LT(at(225).blue(), 50);
    EXPECT_GT(at(45).blue(), 200) << "upper right";
    EXPECT_LT(at(45).red(), 50);
}

} // namespace
