// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Flows/SpeakerTest/TestsViewController.h"

#include "AppFixture.h"
#include "ConsoleCapture.h"
#include "Flows/TabBar/AppTabBarController.h"
#include "Managers/SettingsKeys.h"
#include "Platform/Simulated/InMemoryAudioOutputUnit.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

/// The speaker test on the in-memory audio output, loaded and on screen.
class SpeakerTest : public ::testing::Test
{
protected:
    // The outputs are listed before the screen loads, and their order matters: the picker tests
    // choose by row, where 1 is "Pod Headphones". Each test body starts with the screen loaded and
    // visible.
    void SetUp() override
    {
        session.outputs = {QStringLiteral("Built-in Speaker"), QStringLiteral("Pod Headphones")};
        screen.loadViewIfNeeded();
        screen.appear(false);
    }

    // Reads the frequency from the tone generator itself, so that a test can compare what would
    // sound with what the label shows.
    double frequency() { return screen.myUnit().f0.load(); }

    // The screen uses the factory, which uses the session, so they are declared in this order and
    // destroyed in the reverse one.
    InMemoryAudioSession session;
    InMemoryAudioOutputUnitFactory units{session};
    TestsViewController screen{session, units};
};

TEST(SpeakerTestFrequencies, Are90From0To25000WithoutNineAndAHalfThousand)
{
    const auto& hz = TestsViewController::hzArray;
    ASSERT_EQ(hz.size(), 90u);
    EXPECT_EQ(hz[0], 0);
    EXPECT_EQ(hz[4], 400);
    EXPECT_EQ(hz[50], 5000);
    EXPECT_EQ(hz[51], 5500);
    EXPECT_EQ(hz[58], 9000);
    EXPECT_EQ(hz[59], 10000);
    EXPECT_EQ(hz[89], 25000);
    for (std::size_t i = 1; i < hz.size(); ++i) {
        // The step depends on the index: 100 Hz up to index 50 (5000), then 500 up to index 58
        // (9000), one step of 1000 to index 59 (10000), and 500 again for the last 30 steps, 10000
        // + 30 * 500 = 25000.
        EXPECT_EQ(hz[i] - hz[i - 1], i <= 50 ? 100 : i == 59 ? 1000 : 500) << i;
    }
}

TEST_F(SpeakerTest, ShowsFourHundredHertzFirstWithTheHandleAtTwelveDegrees)
{
    EXPECT_EQ(screen.title(), QStringLiteral("Test Device"));
    // The state is an index into `hzArray`, not a frequency: entry 4 is 400 Hz.
    EXPECT_EQ(screen.state(), 4);
    EXPECT_EQ(screen.sliderValueText(), QStringLiteral("400 Hz"));
    EXPECT_EQ(frequency(), 400);
    const CircularSlider& slider = *screen.circularSlider();
    // The arc of 270 degrees is shared by 90 values, so one step is 3 degrees and state 4 stands
    // at 4 * 3 = 12.
    EXPECT_EQ(slider.angleFromNorth(), 12);
    EXPECT_EQ(slider.maximumAngle(), 270);
    EXPECT_EQ(slider.minimumValue(), 0);
    // The maximum is one more than the last index, 89, so the end of the arc has a value with no
    // frequency of its own. The screen has to limit it, as the slider test below checks.
    EXPECT_EQ(slider.maximumValue(), 90);
    EXPECT_EQ(slider.lineWidth(), 35);
    EXPECT_EQ(slider.unfilledArcLineCap(), CircularTrig::LineCap::round);
    EXPECT_EQ(slider.filledArcLineCap(), CircularTrig::LineCap::round);
    // Turning back by half of the 270 degrees centres the arc on the top, which leaves the open 90
    // degrees at the bottom.
    EXPECT_EQ(slider.rotation(), -135) << "the gap at the bottom";
    EXPECT_FALSE(screen.isTestButtonSelected());
    EXPECT_EQ(screen.startTitle(), QStringLiteral("Start Test"));
    EXPECT_EQ(screen.stopTitle(), QStringLiteral("Stop Test"));
    EXPECT_EQ(screen.selectTitle(), QStringLiteral("Select Device"));
    EXPECT_EQ(screen.descriptionText(),
              QStringLiteral("Sound will be produced at different frequencies.\n If you don’t "
                             "hear any sound,\n this speaker doesn’t play the frequency or the "
                             "device’s volume needs to be increased."));
    EXPECT_TRUE(units.created.empty()) << "no audio until the test starts";
}

TEST_F(SpeakerTest, MinusAndPlusStepThroughTheFrequenciesAndStayAtTheEnds)
{
    screen.minusButtonClick();
    EXPECT_EQ(screen.sliderValueText(), QStringLiteral("300 Hz"));
    EXPECT_EQ(screen.circularSlider()->angleFromNorth(), 9);
    // Three of these five clicks bring state 3 down to 0. The other two must change nothing, as an
    // index below 0 would lie outside the table.
    for (int i = 0; i < 5; ++i) {
        screen.minusButtonClick();
    }
    EXPECT_EQ(screen.state(), 0);
    EXPECT_EQ(screen.sliderValueText(), QStringLiteral("0 Hz"));
    EXPECT_EQ(frequency(), 0);

    // State 58 is the last entry before the wider gap, so the next click must show 10000 Hz and
    // not 9500.
    while (screen.state() < 58) {
        screen.plusButtonClick();
    }
    EXPECT_EQ(screen.sliderValueText(), QStringLiteral("9000 Hz"));
    screen.plusButtonClick();
    EXPECT_EQ(screen.sliderValueText(), QStringLiteral("10000 Hz"));
    EXPECT_EQ(frequency(), 10000);

    while (screen.state() < 89) {
        screen.plusButtonClick();
    }
    EXPECT_EQ(screen.sliderValueText(), QStringLiteral("25000 Hz"));
    screen.plusButtonClick();
    EXPECT_EQ(screen.state(), 89);
    EXPECT_EQ(screen.sliderValueText(), QStringLiteral("25000 Hz"));
    EXPECT_EQ(frequency(), 25000);
    // State 89 stands at 89 * 3 = 267 degrees, so the buttons stop 3 degrees short of the arc's
    // end. Dragging can reach 270.
    EXPECT_EQ(screen.circularSlider()->angleFromNorth(), 267);
}

TEST_F(SpeakerTest, TheSliderPicksTheFrequencyAndItsVeryEndIsTheLast)
{
    CircularSlider& slider = *screen.circularSlider();
    // Straight right of the centre in the slider's own coordinates: 90 degrees, value 30.
    slider.setSize(QSizeF(300, 300));
    // The touch is at 90 of 270 degrees, which gives 90 / 270 * 90 = 30, and entry 30 is 3000 Hz.
    slider.continueTracking(slider.centre() + QPointF(100, 0));
    EXPECT_EQ(screen.state(), 30);
    EXPECT_EQ(screen.sliderValueText(), QStringLiteral("3000 Hz"));
    // The handle is put at the end first, so that the drag that follows starts in the second half
    // of the arc.
    slider.moveHandle(270);
    slider.continueTracking(slider.centre() + QPointF(-100, 0));
    EXPECT_EQ(slider.value(), 90);
    // The slider's value of 90 is limited to the last index, 89; used as it is, it would read past
    // the table.
    EXPECT_EQ(screen.state(), 89);
    EXPECT_EQ(screen.sliderValueText(), QStringLiteral("25000 Hz"));
    // Into the gap from the second half: the end of the arc.
    slider.continueTracking(slider.centre() + QPointF(-50, -100));
    // The point lies at about 333 degrees, nearer to the start of the arc than to its end. The
    // handle still goes to 270, because it came from the second half.
    EXPECT_EQ(slider.angleFromNorth(), 270);
}

TEST_F(SpeakerTest, StartPlaysTheCurrentFrequencyLoudForTwentyThousandSecondsAndStopStops)
{
    screen.plusButtonClick();
    QSignalSpy selected(&screen, &TestsViewController::testButtonSelectedChanged);
    screen.testButtonClick();
    EXPECT_TRUE(screen.isTestButtonSelected());
    EXPECT_EQ(selected.count(), 1);
    ToneOutputUnit& tone = screen.myUnit();
    EXPECT_TRUE(tone.audioRunning());
    EXPECT_EQ(tone.f0.load(), 500);
    EXPECT_EQ(tone.v0.load(), 32766);
    // The tone's length is counted in frames: 20000 seconds * 44100 frames = 882000000.
    EXPECT_EQ(tone.toneCount.load(), 882000000);
    // A tenth of a second holds 50 full waves of 500 Hz, enough for a sample to reach the peak.
    const std::vector<std::int16_t> samples = units.render(4410);
    EXPECT_EQ(*std::max_element(samples.begin(), samples.end()), 32766);

    // A new frequency while it plays changes the pitch only.
    screen.plusButtonClick();
    EXPECT_EQ(tone.f0.load(), 600);
    EXPECT_TRUE(tone.audioRunning());
    // The count of starts stays at 1, so the frequency is changed on the running unit without a
    // restart that would interrupt the sound.
    EXPECT_EQ(units.last()->hardwareStarts, 1);

    screen.testButtonClick();
    EXPECT_FALSE(screen.isTestButtonSelected());
    EXPECT_FALSE(tone.audioRunning());
    EXPECT_FALSE(units.last()->running);

    // Stopped, a new frequency plays nothing.
    screen.plusButtonClick();
    EXPECT_TRUE(units.render(512).empty());
}

TEST_F(SpeakerTest, AToneThatCannotStartShowsStopAndTheTapAfterTriesAgain)
{
    units.createError = QStringLiteral("no output");
    {
        const ConsoleCapture console;
        screen.testButtonClick();
        EXPECT_EQ(console.lines(),
                  QStringList{QStringLiteral("The tone cannot be played: no output")});
    }
    // The button shows the tap, not whether the tone runs. It is selected although the start
    // failed, so the next tap counts as a stop and the one after it as a new start.
    EXPECT_TRUE(screen.isTestButtonSelected());
    EXPECT_FALSE(screen.myUnit().audioRunning());
    units.createError.clear();
    screen.testButtonClick();
    EXPECT_FALSE(screen.isTestButtonSelected());
    EXPECT_TRUE(units.created.empty()) << "stopping stops nothing";
    screen.testButtonClick();
    EXPECT_TRUE(screen.myUnit().audioRunning());
}

TEST_F(SpeakerTest, LeavingStopsTheToneAndGoesBackToFourHundredHertz)
{
    // Twenty steps from state 4 lead to state 24, 2400 Hz, so the return to 400 Hz below is a
    // visible change.
    for (int i = 0; i < 20; ++i) {
        screen.plusButtonClick();
    }
    screen.testButtonClick();
    ASSERT_TRUE(screen.myUnit().audioRunning());
    // The picker is opened as well, since leaving the screen must close it along with stopping the
    // tone.
    screen.selectButtonClick();

    screen.disappear(false);
    EXPECT_EQ(screen.state(), 4);
    EXPECT_EQ(screen.sliderValueText(), QStringLiteral("400 Hz"));
    EXPECT_EQ(screen.circularSlider()->angleFromNorth(), 12);
    EXPECT_EQ(screen.myUnit().f0.load(), 400);
    EXPECT_FALSE(screen.myUnit().audioRunning());
    EXPECT_FALSE(units.last()->running);
    EXPECT_FALSE(screen.isTestButtonSelected());
    EXPECT_FALSE(screen.isOutputPickerShown());

    // Nothing plays on return.
    screen.appear(false);
    // No samples at all, rather than silent ones, means that the unit was not started again by the
    // return.
    EXPECT_TRUE(units.render(512).empty());
    EXPECT_EQ(screen.sliderValueText(), QStringLiteral("400 Hz"));
}

TEST_F(SpeakerTest, ThePickerListsTheOutputsAndMovesThePlayingToneToTheChosenOne)
{
    screen.testButtonClick();
    ASSERT_TRUE(units.last()->running);
    EXPECT_EQ(units.last()->output, std::nullopt);

    screen.selectButtonClick();
    EXPECT_TRUE(screen.isOutputPickerShown());
    const AudioOutputListModel& outputs = *screen.outputs();
    EXPECT_EQ(outputs.descriptions(), session.outputs);
    EXPECT_FALSE(outputs.data(outputs.index(1), AudioOutputListModel::ChosenRole).toBool());

    screen.chooseOutput(1);
    EXPECT_FALSE(screen.isOutputPickerShown());
    EXPECT_EQ(session.preferredOutput, QStringLiteral("Pod Headphones"));
    // The running unit must take over the new output, not just the session's preference, or the
    // tone would go on where it was.
    EXPECT_EQ(units.last()->output, QStringLiteral("Pod Headphones"));
    EXPECT_TRUE(screen.myUnit().audioRunning());

    // Opened again, it marks the choice and follows outputs that came and went.
    session.outputs = {QStringLiteral("Pod Headphones"), QStringLiteral("Kitchen Speaker"),
                       QStringLiteral("Built-in Speaker")};
    // The spies are made after the first opening, so they count just the changes made by the
    // second one.
    QSignalSpy changed(screen.outputs(), &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(screen.outputs(), &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(screen.outputs(), &QAbstractItemModel::modelReset);
    screen.selectButtonClick();
    EXPECT_EQ(outputs.descriptions(), session.outputs);
    EXPECT_TRUE(outputs.data(outputs.index(0), AudioOutputListModel::ChosenRole).toBool());
    EXPECT_FALSE(outputs.data(outputs.index(1), AudioOutputListModel::ChosenRole).toBool());
    // The list grows from two rows to three: one row is inserted and the two old rows get new
    // contents. The model is updated in place, without a reset.
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(reset.count(), 0);

    screen.closeOutputPicker();
    EXPECT_FALSE(screen.isOutputPickerShown());
    EXPECT_EQ(session.preferredOutput, QStringLiteral("Pod Headphones"));
}

TEST_F(SpeakerTest, AnOutputThatWentIsNotChosen)
{
    screen.selectButtonClick();
    session.outputs = {QStringLiteral("Built-in Speaker")};
    const ConsoleCapture console;
    // Row 1 refers to the list as it was when the picker opened. The output behind it has gone
    // since, so the choice is refused by name and no preference is set.
    screen.chooseOutput(1);
    EXPECT_EQ(session.preferredOutput, std::nullopt);
    EXPECT_EQ(console.lines(),
              QStringList{QStringLiteral("Could not choose the audio output: No audio output is "
                                         "described as \"Pod Headphones\"")});
    // A row beyond the list must be harmless too, and the picker must be closed afterwards.
    screen.chooseOutput(7);
    EXPECT_FALSE(screen.isOutputPickerShown());
}

TEST(SpeakerTestTab, IsTheRootOfTheTestTabAndStopsWhenAnotherTabIsSelected)
{
    AppFixture app;
    // The flag is set before the launch, so that the application arrives at the tab bar instead of
    // its onboarding.
    app.defaults.setBoolean(QString::fromLatin1(SettingsKeys::onboardingDone), true);
    app.launchAndWaitForLoading();
    auto* tabBar = app.top<AppTabBarController>();
    ASSERT_NE(tabBar, nullptr);
    auto* screen = qobject_cast<TestsViewController*>(
        tabBar->stack(AppTabBarController::test)->topController());
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->prefersNavigationBarHidden());

    tabBar->selectTab(AppTabBarController::test);
    // Selecting a tab finishes with work that is scheduled on the app's clock, so it has to run
    // before the screen's visibility is checked.
    app.time.runDue();
    ASSERT_TRUE(screen->isVisible());
    screen->plusButtonClick();
    screen->testButtonClick();
    // `last()` is tested for null first, because there is no record until a unit has been created.
    ASSERT_TRUE(app.audioUnits.last() && app.audioUnits.last()->running);

    // The tab change alone must stop the tone and reset the screen. Nothing here calls `disappear`
    // directly, unlike in the test above.
    tabBar->selectTab(AppTabBarController::map);
    app.time.runDue();
    EXPECT_FALSE(app.audioUnits.last()->running);
    EXPECT_EQ(screen->sliderValueText(), QStringLiteral("400 Hz"));
    EXPECT_FALSE(screen->isTestButtonSelected());
}

} // namespace
