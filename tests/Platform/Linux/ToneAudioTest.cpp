// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Flows/SpeakerTest/TestsViewController.h"
#include "Platform/Linux/PulseAudioSession.h"
#include "Platform/Linux/QtAudioOutputUnit.h"
#include "Support/PrivateBus.h"
#include "Support/PulseServer.h"
#include "Support/SpeakerAndHeadset.h"

#include <algorithm>
#include <cmath>

#include <QProcess>

#include <gtest/gtest.h>

// The speaker test's tone played by QtMultimedia through a PulseAudio server of the test's own,
// with a speaker and a headset, recorded from the monitors of its sinks and measured.

namespace {

constexpr double rate = 44100;

using namespace SpeakerAndHeadset;

[[maybe_unused]] ::testing::Environment* const soundServer =
    ::testing::AddGlobalTestEnvironment(new SpeakerAndHeadset::Environment);
PulseServer*& server = SpeakerAndHeadset::instance();

/// The first sample from `from` on whose level is above silence; none while all is silent.
std::optional<double> onset(const MonitorRecording& monitor, double from)
{
    const double end = monitor.seconds();
    if (end <= from) {
        return std::nullopt;
    }
    const auto samples = monitor.samples(from, end - from);
    if (!samples) {
        return std::nullopt;
    }
    const auto loud = std::find_if(samples->begin(), samples->end(),
                                   [](qint16 s) { return std::abs(s) > silentPeak * 32768; });
    if (loud == samples->end()) {
        return std::nullopt;
    }
    return from + double(loud - samples->begin()) / rate;
}

/// What a stretch of a recorded sine measures.
struct Measured
{
    /// From the median of the periods between rising zero crossings, each placed between two
    /// samples by linear interpolation: robust to a dropout now and then.
    double frequency = 0;
    double peak = 0;
    /// Periods more than a sample off the median: dropouts or glitches.
    int oddPeriods = 0;
};

Measured measure(const std::vector<qint16>& samples)
{
    std::vector<double> crossings;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const double a = samples[i - 1];
        const double b = samples[i];
        if (a < 0 && b >= 0) {
            crossings.push_back(double(i - 1) + a / (a - b));
        }
    }
    Measured result;
    for (const qint16 s : samples) {
        result.peak = std::max(result.peak, std::abs(double(s)) / 32768);
    }
    if (crossings.size() < 3) {
        return result;
    }
    std::vector<double> periods;
    for (std::size_t i = 1; i < crossings.size(); ++i) {
        periods.push_back(crossings[i] - crossings[i - 1]);
    }
    std::vector<double> sorted = periods;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    const double median = sorted[sorted.size() / 2];
    // The mean of the periods near the median, for the precision of many periods.
    double sum = 0;
    int count = 0;
    for (const double period : periods) {
        if (std::abs(period - median) <= 1) {
            sum += period;
            ++count;
        } else {
            ++result.oddPeriods;
        }
    }
    result.frequency = rate / (sum / count);
    return result;
}

class TonePlayback : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(started());
        ASSERT_TRUE(waitUntil([this] {
            return speakerMonitor.seconds() > 0 && headsetMonitor.seconds() > 0;
        })) << "The monitors are not recorded";
        // What an earlier test played has died away before this one plays.
        ASSERT_TRUE(waitUntil([this] {
            return speakerMonitor.endsInSilence(0.3) && headsetMonitor.endsInSilence(0.3);
        }));
        screen.loadViewIfNeeded();
        screen.appear(false);
    }

    void TearDown() override { screen.disappear(false); }

    /// Steps the screen to the frequency `hz`.
    void pick(int hz)
    {
        while (TestsViewController::hzArray[screen.state()] < hz) {
            screen.plusButtonClick();
        }
        while (TestsViewController::hzArray[screen.state()] > hz) {
            screen.minusButtonClick();
        }
        ASSERT_EQ(screen.myUnit().f0.load(), hz);
    }

    /// Waits, without blocking the main thread, where the sink reads its stream, until
    /// `monitor` has recorded up to `time`.
    static bool recordedUpTo(const MonitorRecording& monitor, double time)
    {
        return waitUntil([&monitor, time] { return monitor.seconds() >= time; });
    }

    /// Where the sound on `monitor` starts after `from`.
    static std::optional<double> soundStart(const MonitorRecording& monitor, double from)
    {
        std::optional<double> start;
        waitUntil([&] { return (start = onset(monitor, from)).has_value(); });
        return start;
    }

    /// The tone `monitor` recorded over [from, from + length).
    static std::optional<Measured> measureAt(const MonitorRecording& monitor, double from,
                                             double length)
    {
        if (!recordedUpTo(monitor, from + length)) {
            return std::nullopt;
        }
        const auto samples = monitor.samples(from, length);
        if (!samples) {
            return std::nullopt;
        }
        return measure(*samples);
    }

    static bool silentFrom(const MonitorRecording& monitor, double from)
    {
        const auto samples = monitor.samples(from, monitor.seconds() - from);
        return samples && std::all_of(samples->begin(), samples->end(),
                                      [](qint16 s) { return std::abs(s) <= silentPeak * 32768; });
    }

    MonitorRecording speakerMonitor{*server, speaker};
    MonitorRecording headsetMonitor{*server, headset};
    PulseAudioSession session;
    QtAudioOutputUnitFactory units{session};
    TestsViewController screen{session, units};
};

TEST_F(TonePlayback, TheScreensGeneratorPlays1000HzOnTheDefaultOutput)
{
    pick(1000);
    const double from = speakerMonitor.seconds();
    const double headsetFrom = headsetMonitor.seconds();
    screen.testButtonClick();
    ASSERT_TRUE(screen.myUnit().audioRunning());

    const std::optional<double> start = soundStart(speakerMonitor, from);
    ASSERT_TRUE(start) << "The speaker played nothing";
    const std::optional<Measured> tone = measureAt(speakerMonitor, *start + 0.25, 2.0);
    ASSERT_TRUE(tone);
    // Dropouts depend on how busy the machine is, not on the tone: they are only reported.
    EXPECT_NEAR(tone->frequency, 1000, 1) << tone->oddPeriods << " periods off";
    EXPECT_GT(tone->peak, 0.99) << "played at the amplitude 32766";
    RecordProperty("measuredHz", QString::number(tone->frequency, 'f', 4).toStdString());
    RecordProperty("oddPeriods", tone->oddPeriods);
    EXPECT_TRUE(silentFrom(headsetMonitor, headsetFrom));

    screen.testButtonClick();
    EXPECT_FALSE(screen.myUnit().audioRunning());
    ASSERT_TRUE(waitUntil([this] { return speakerMonitor.endsInSilence(0.3); }))
        << "The tone did not stop";
}

TEST_F(TonePlayback, ANewFrequencyChangesThePitchOfThePlayingTone)
{
    pick(1000);
    const double from = speakerMonitor.seconds();
    screen.testButtonClick();
    const std::optional<double> start = soundStart(speakerMonitor, from);
    ASSERT_TRUE(start);
    ASSERT_TRUE(recordedUpTo(speakerMonitor, *start + 0.5));
    pick(2000);
    const double changed = speakerMonitor.seconds();
    const std::optional<Measured> tone = measureAt(speakerMonitor, changed + 0.5, 1.0);
    ASSERT_TRUE(tone);
    EXPECT_NEAR(tone->frequency, 2000, 1);
    screen.testButtonClick();
}

TEST_F(TonePlayback, ThePickerMovesThePlayingToneToTheChosenOutput)
{
    pick(1000);
    const double speakerFrom = speakerMonitor.seconds();
    screen.testButtonClick();
    ASSERT_TRUE(soundStart(speakerMonitor, speakerFrom));

    screen.selectButtonClick();
    const int row = int(screen.outputs()->descriptions().indexOf(headsetDescription));
    ASSERT_GE(row, 0) << screen.outputs()->descriptions().join(u',').toStdString();
    const double headsetFrom = headsetMonitor.seconds();
    screen.chooseOutput(row);
    EXPECT_EQ(session.output().description(), headsetDescription);

    const std::optional<double> start = soundStart(headsetMonitor, headsetFrom);
    ASSERT_TRUE(start) << "The headset played nothing";
    const std::optional<Measured> tone = measureAt(headsetMonitor, *start + 0.25, 1.0);
    ASSERT_TRUE(tone);
    EXPECT_NEAR(tone->frequency, 1000, 1);
    EXPECT_TRUE(waitUntil([this] { return speakerMonitor.endsInSilence(0.3); }))
        << "The speaker still plays";

    screen.testButtonClick();
    EXPECT_TRUE(waitUntil([this] { return headsetMonitor.endsInSilence(0.3); }));
    ASSERT_EQ(session.setPreferredOutput(std::nullopt), QString());
}

TEST_F(TonePlayback, TheCommandLineToolPlaysTheToneForItsSeconds)
{
    const double from = speakerMonitor.seconds();
    QProcess tool;
    tool.setProcessEnvironment(server->environment());
    tool.start(QStringLiteral(WENDLEBROOK_BINARY_DIR "/bin/wendlebrook"),
               {QStringLiteral("--tone"), QStringLiteral("440"), QStringLiteral("--seconds"),
                QStringLiteral("1.5")});
    ASSERT_TRUE(tool.waitForStarted());
    std::optional<double> start;
    ASSERT_TRUE(waitUntil([&] { return (start = onset(speakerMonitor, from)).has_value(); }))
        << tool.readAllStandardError().toStdString();
    const std::optional<Measured> tone = measureAt(speakerMonitor, *start + 0.1, 1.2);
    ASSERT_TRUE(tone);
    EXPECT_NEAR(tone->frequency, 440, 1);
    ASSERT_TRUE(tool.waitForFinished(15000));
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    // Then it falls silent, having played no more of the tone than asked for: a second and a
    // half, 66150 frames; a busy machine may break it up or cut its end, not lengthen it.
    ASSERT_TRUE(waitUntil([this] { return speakerMonitor.endsInSilence(0.3); }));
    const auto played = speakerMonitor.samples(*start, speakerMonitor.seconds() - *start);
    ASSERT_TRUE(played);
    const auto loud = std::count_if(played->begin(), played->end(),
                                    [](qint16 s) { return std::abs(s) > silentPeak * 32768; });
    EXPECT_LE(loud, 66150);
    EXPECT_GT(loud, 66150 / 2);
}

TEST(ToneMeasure, FindsTheFrequencyOfASineToAFractionOfAHertz)
{
    std::vector<qint16> samples(44100);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = qint16(20000 * std::sin(2 * M_PI * 997.3 * double(i) / 44100));
    }
    const Measured measured = measure(samples);
    EXPECT_NEAR(measured.frequency, 997.3, 0.01);
    EXPECT_EQ(measured.oddPeriods, 0);
}

} // namespace
