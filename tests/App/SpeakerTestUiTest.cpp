// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Flows/SpeakerTest/CircularTrig.h"
#include "Flows/SpeakerTest/TestsViewController.h"
#include "Flows/TabBar/AppTabBarController.h"
#include "Managers/SettingsKeys.h"
#include "ShellUi.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

/// The colour of the slider's filled arc at `point`, in the slider's coordinates: a linear
/// gradient of its seven colours, the last at the lower left of the arc's square and the first
/// at its upper right, padded past them.
QColor filledArcColour(const CircularSlider& slider, QPointF point)
{
    const QList<QColor> colours = slider.filledGradientColors();
    const QPointF centre = slider.centre();
    const double radius = slider.effectiveRadius();
    const QPointF start(centre.x() - radius, centre.y() + radius);
    const QPointF way = QPointF(centre.x() + radius, centre.y() - radius) - start;
    const QPointF along = point - start;
    const double t =
        std::clamp(QPointF::dotProduct(along, way) / QPointF::dotProduct(way, way), 0.0, 1.0);
    const double position = t * static_cast<double>(colours.size() - 1);
    const auto stop = std::min(static_cast<qsizetype>(position), colours.size() - 2);
    const double f = position - static_cast<double>(stop);
    const QColor& from = colours[colours.size() - 1 - stop];
    const QColor& to = colours[colours.size() - 2 - stop];
    const auto mix = [f](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * f)); };
    return {mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue())};
}

/// The Test Device tab in the real window.
class SpeakerTestUi : public ShellUi
{
protected:
    void openTestTab()
    {
        app.audioSession.outputs = {QStringLiteral("Built-in Speaker"),
                                    QStringLiteral("Pod Headphones")};
        app.defaults.setBoolean(QString::fromLatin1(SettingsKeys::onboardingDone), true);
        app.time.advance(LoadingViewController::delay);
        tabBar = app.top<AppTabBarController>();
        ASSERT_NE(tabBar, nullptr);
        tabBar->selectTab(AppTabBarController::test);
        app.time.runDue();
        screen = qobject_cast<TestsViewController*>(
            tabBar->stack(AppTabBarController::test)->topController());
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(showsText(QStringLiteral("400 Hz")));
    }

    void mouse(QEvent::Type type, QPointF point, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, point, window->mapToGlobal(point), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(window, &event);
    }

    /// Drags a finger across the window from `from` to `to` in a few steps.
    void drag(QPointF from, QPointF to)
    {
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
        for (int step = 1; step <= 4; ++step) {
            mouse(QEvent::MouseMove, from + (to - from) * step / 4, Qt::LeftButton);
        }
        mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
        QCoreApplication::processEvents();
    }

    /// Checks what `shot` shows of the dial as the slider stands, through its rotation: the
    /// handle, the arc filled up to it in the gradient and the rest of the arc in its flat colour,
    /// each seen through `veil` (none: transparent).
    void expectDialDrawn(const QImage& shot, const QColor& veil = Qt::transparent)
    {
        const auto* slider = qobject_cast<const CircularSlider*>(item("circularSlider"));
        ASSERT_NE(slider, nullptr);
        const auto seen = [&](const QColor& colour) { return DrawnPixels::over(veil, colour); };
        const auto expectAt = [&](QPointF point, const QColor& colour, const char* what,
                                  int tolerance) {
            const QPointF drawn = slider->mapToScene(point);
            const QRectF around(drawn - QPointF(4, 4), QSizeF(8, 8));
            EXPECT_GE(DrawnPixels::share(shot, around, seen(colour), tolerance), 0.9)
                << what << " at " << drawn.x() << ", " << drawn.y() << " shows "
                << DrawnPixels::describe(DrawnPixels::at(shot, drawn)).toStdString() << " for "
                << seen(colour).name().toStdString();
        };
        const QColor handle = slider->handleColor();
        ASSERT_TRUE(handle.isValid()) << "the handle was never drawn";
        // Exactly: the screen's light background is near the handle's white.
        expectAt(slider->handleCentre(), handle, "the handle", 3);

        // Along the arc, apart from the handle which lies over both of its parts.
        const double handleDegrees =
            2 * slider->handleRadius() / slider->effectiveRadius() * 180 / std::numbers::pi;
        const double angle = slider->angleFromNorth();
        const auto onArc = [&](double degrees) {
            return slider->centre() +
                   CircularTrig::pointOnCircle(slider->effectiveRadius(), degrees);
        };
        for (const double share : {0.2, 0.5}) {
            if (angle * (1 - share) > handleDegrees) {
                const QPointF point = onArc(angle * share);
                expectAt(point, filledArcColour(*slider, point), "the filled arc", 12);
            }
        }
        const double rest = slider->maximumAngle() - angle;
        for (const double share : {0.3, 0.6, 0.9}) {
            if (rest * share > handleDegrees) {
                expectAt(onArc(angle + rest * share), slider->unfilledColor(), "the arc's rest",
                         12);
            }
        }
    }

    AppTabBarController* tabBar = nullptr;
    TestsViewController* screen = nullptr;
};

TEST_F(SpeakerTestUi, ShowsTheSliderButtonsAndTextsAndPlaysFromTheButton)
{
    openTestTab();
    for (const char* text : {"Test Device", "Select Device", "Start Test", "400 Hz"}) {
        EXPECT_TRUE(showsText(QString::fromUtf8(text))) << text;
    }
    EXPECT_TRUE(showsText(screen->descriptionText()));
    QQuickItem* slider = item("circularSlider");
    ASSERT_NE(slider, nullptr);
    QQuickItem* square = item("viewAnimation");
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(slider->parentItem(), square);
    EXPECT_EQ(slider->size(), square->size());
    EXPECT_NEAR(square->width(), 0.39 * 844, 0.5);
    expectDialDrawn(screenshot("7-speaker-test"));

    tap("plusButton");
    EXPECT_TRUE(showsText(QStringLiteral("500 Hz")));
    tap("minusButton");
    tap("minusButton");
    EXPECT_TRUE(showsText(QStringLiteral("300 Hz")));

    tap("testButton");
    EXPECT_TRUE(showsText(QStringLiteral("Stop Test")));
    ASSERT_NE(app.audioUnits.last(), nullptr);
    EXPECT_TRUE(app.audioUnits.last()->running);
    EXPECT_EQ(screen->myUnit().f0.load(), 300);
    expectDialDrawn(screenshot("7-speaker-test-playing"));

    tap("testButton");
    EXPECT_TRUE(showsText(QStringLiteral("Start Test")));
    EXPECT_FALSE(app.audioUnits.last()->running);
}

TEST_F(SpeakerTestUi, TheRotatedSliderFollowsTheFingerAsDrawn)
{
    openTestTab();
    auto* slider = qobject_cast<CircularSlider*>(item("circularSlider"));
    ASSERT_NE(slider, nullptr);
    const QPointF centre = slider->mapToScene(slider->centre());
    const double radius = slider->effectiveRadius();
    // Straight up on screen is the middle of the arc, drawn with its gap at the bottom: 135
    // degrees of the slider, 4500 Hz.
    drag(centre + QPointF(-radius, 0), centre + QPointF(0, -radius));
    EXPECT_EQ(slider->angleFromNorth(), 135);
    EXPECT_TRUE(showsText(QStringLiteral("4500 Hz")));
    expectDialDrawn(screenshot("7-speaker-test-slider"));

    // Straight right on screen is 225 degrees: 75, 18000 Hz; then down into the gap from there,
    // the end of the arc.
    drag(centre + QPointF(0, -radius), centre + QPointF(radius, 0));
    EXPECT_TRUE(showsText(QStringLiteral("18000 Hz")));
    drag(centre + QPointF(radius, 0), centre + QPointF(0, radius));
    EXPECT_EQ(slider->angleFromNorth(), 270);
    EXPECT_TRUE(showsText(QStringLiteral("25000 Hz")));

    // A touch outside the disc does not reach the slider.
    const QPointF outside = centre + QPointF(radius + 30, radius + 30);
    drag(outside, centre + QPointF(-radius, 0));
    EXPECT_EQ(slider->angleFromNorth(), 270);
}

TEST_F(SpeakerTestUi, TheOutputPickerListsTheOutputsAndChoosesOne)
{
    openTestTab();
    tap("selectButton");
    QQuickItem* picker = item("outputPicker");
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(processEventsUntil([picker] { return picker->isVisible(); }));
    EXPECT_TRUE(showsText(QStringLiteral("Built-in Speaker")));
    EXPECT_TRUE(showsText(QStringLiteral("Pod Headphones")));
    EXPECT_TRUE(showsText(QStringLiteral("Cancel")));
    // The dial stays beneath the picker's dimming.
    expectDialDrawn(screenshot("7-speaker-test-outputs"),
                    picker->property("color").value<QColor>());

    tap("output1");
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(app.audioSession.preferredOutput, QStringLiteral("Pod Headphones"));

    tap("selectButton");
    EXPECT_TRUE(showsText(QStringLiteral("\u2713")));
    tap("outputPickerCancel");
    EXPECT_FALSE(picker->isVisible());
}

} // namespace
