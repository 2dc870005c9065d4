#include "Flows/SpeakerTest/TestsViewController.h"
#include "Flows/TabBar/AppTabBarController.h"
#include "Managers/SettingsKeys.h"
#include "ShellUi.h"

namespace {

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
    screenshot("7-speaker-test");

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
    screenshot("7-speaker-test-playing");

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
    screenshot("7-speaker-test-slider");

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
    screenshot("7-speaker-test-outputs");

    tap("output1");
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(app.audioSession.preferredOutput, QStringLiteral("Pod Headphones"));

    tap("selectButton");
    EXPECT_TRUE(showsText(QStringLiteral("\u2713")));
    tap("outputPickerCancel");
    EXPECT_FALSE(picker->isVisible());
}

} // namespace
