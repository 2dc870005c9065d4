// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Flows/Details/SoundManager.h"
#include "Platform/Linux/PulseAudioSession.h"
#include "Platform/Linux/QtAudioFilePlayer.h"
#include "Platform/Linux/RepeatingStream.h"
#include "Support/PrivateBus.h"
#include "Support/PulseServer.h"
#include "Support/SpeakerAndHeadset.h"
#include "TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The find sound played by QtMultimedia through a PulseAudio server of the test's own, with a
// speaker and a headset. What each plays is recorded from its monitor.

namespace {

/// The longest break in the find sound, its rest where a loop starts it again, lasts about a
/// third of a second. A break this long is a sound that stopped or stalled.
constexpr double restLength = 0.75;
/// Any stretch of the playing sound as long as `restLength` is far louder than this.
constexpr double soundingRms = 0.05;

using namespace SpeakerAndHeadset;

// Runs during static initialization, before main hands over to GoogleTest, so the environment is
// registered in time for its SetUp to run ahead of the first test. GoogleTest takes ownership of
// the object, so nothing here deletes it.
[[maybe_unused]] ::testing::Environment* const soundServer =
    ::testing::AddGlobalTestEnvironment(new SpeakerAndHeadset::Environment);
// A reference to the pointer itself, not a copy. This line runs during static initialization, and
// a copy would keep whatever the pointer held at that moment. Through the reference a test reads
// the pointer as it stands when the test runs.
PulseServer*& server = SpeakerAndHeadset::instance();

/// The find sound, copied out of the resources for sox to read.
QString findSoundFile()
{
    const QString path = server->filePath(QStringLiteral("findSound.mp3"));
    // The server's folder outlasts a single test, so the copy made by the first caller serves the
    // later ones. QFile::copy does not overwrite an existing file either.
    if (!QFile::exists(path)) {
        QFile::copy(QStringLiteral(":/sounds/findSound.mp3"), path);
    }
    return path;
}

// Recordings, session, players and manager are made afresh for each test, while the server and its
// two sinks are shared. That is why a test takes its own starting marks and SetUp waits for quiet
// first.
class FindSoundPlayback : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(started());
        // The length is measured from the file, so the waits in the looping test follow the sound
        // if it is replaced.
        const std::optional<double> length = soundFileLength(findSoundFile());
        ASSERT_TRUE(length);
        soundLength = *length;
        // A silent output has to be proved by recorded silence. If a monitor had not begun to
        // record, there would be nothing to measure for the output that is expected to stay quiet.
        ASSERT_TRUE(waitUntil([this] {
            return speakerMonitor.seconds() > 0 && headsetMonitor.seconds() > 0;
        })) << "The monitors are not recorded";
        // What an earlier test played has died away before this one plays.
        ASSERT_TRUE(waitUntil([this] {
            return speakerMonitor.endsInSilence(restLength) &&
                   headsetMonitor.endsInSilence(restLength);
        }));
    }

    /// Waits until `monitor` has recorded up to `time`.
    static bool recordedUpTo(const MonitorRecording& monitor, double time)
    {
        // Times here are seconds of the recording, not of the wall clock, so a mark taken from
        // `seconds()` can be passed on directly to `level` and `onset`.
        return waitUntil([&monitor, time] { return monitor.seconds() >= time; });
    }

    /// Whether `monitor` recorded the find sound from `from` to `to` without a break longer
    /// than its rests.
    static bool soundsThroughout(const MonitorRecording& monitor, double from, double to)
    {
        // The windows overlap by half. From 0 to 2 s they start at 0, 0.375, 0.75 and 1.125; the
        // next, at 1.5, would end at 2.25 and is left out, so a tail shorter than half a window
        // goes unmeasured. A silence of 1.125 s or more inside the measured stretch fills at least
        // one window wholly. A stretch shorter than `restLength` has no window and passes, so
        // callers must ask for more than that.
        for (double start = from; start + restLength <= to; start += restLength / 2) {
            const std::optional<SoundLevel> level = monitor.level(start, restLength);
            // A window that cannot be measured counts as quiet, so the recording must have reached
            // `to` before this is called.
            if (!level || level->rms < soundingRms) {
                // An RMS is never negative, so -1 in the message marks a window that was not
                // recorded.
                ADD_FAILURE() << "Quiet from " << start << " s: RMS "
                              << (level ? level->rms : -1.0);
                return false;
            }
        }
        return true;
    }

    /// Whether `monitor` recorded nothing but silence since `from`.
    static ::testing::AssertionResult silentSince(const MonitorRecording& monitor, double from)
    {
        // Read once, because the recording keeps growing: the stretch measured and the end named
        // in the message are then the same.
        const double end = monitor.seconds();
        const std::optional<SoundLevel> level = monitor.level(from, end - from);
        if (!level) {
            return ::testing::AssertionFailure() << "Not recorded from " << from << " s";
        }
        // The peak is compared, not the RMS, so that a short sound cannot be averaged away. A
        // tenth of a second at RMS 0.1 within 10 s of silence has an RMS of only 0.01 overall.
        if (level->peak >= silentPeak) {
            return ::testing::AssertionFailure()
                   << "Sound from " << monitor.onset(from).value_or(-1) << " s to " << end
                   << " s, at a peak of " << level->peak;
        }
        return ::testing::AssertionSuccess();
    }

    // Members are destroyed in reverse order: the manager goes first, then the players and the
    // session it was given, and the recordings last.
    MonitorRecording speakerMonitor{*server, speaker};
    MonitorRecording headsetMonitor{*server, headset};
    double soundLength = 0;
    PulseAudioSession session;
    QtAudioFilePlayerFactory players{session};
    SoundManager manager{session, players};
};

TEST_F(FindSoundPlayback, PlaysOnTheHeadsetInALoopUntilStoppedThenFallsSilent)
{
    // A name that matches no output plays on the default one, so a missing headset would otherwise
    // show up as a puzzling sound from the speaker.
    ASSERT_TRUE(session.availableOutputs().contains(headsetDescription));
    // Both marks are taken before playing starts, so that the search for the onset and the check
    // for silence cover everything this call causes.
    const double speakerFrom = speakerMonitor.seconds();
    const double headsetFrom = headsetMonitor.seconds();
    manager.playFindSound(headsetDescription, true);

    std::optional<double> start;
    // The assignment inside the condition keeps the onset found by the last poll, which the checks
    // below use as their time zero.
    ASSERT_TRUE(waitUntil([&] { return (start = headsetMonitor.onset(headsetFrom)).has_value(); }))
        << "The headset played nothing";
    // Well into the second length of the file, which only a loop plays.
    const double end = *start + 2.2 * soundLength;
    // Waiting comes first because `soundsThroughout` takes an unrecorded window for a break. For a
    // sound of 1.5 s the stretch is 3.3 s long: two whole passes and the start of a third.
    ASSERT_TRUE(recordedUpTo(headsetMonitor, end));
    EXPECT_TRUE(soundsThroughout(headsetMonitor, *start, end));
    EXPECT_TRUE(silentSince(speakerMonitor, speakerFrom));

    // Stopping names no output, yet it has to silence the headset, where the sound was started by
    // name.
    manager.playFindSound(std::nullopt, false);
    ASSERT_TRUE(waitUntil([this] { return headsetMonitor.endsInSilence(restLength); }))
        << "The sound did not stop";
    // It stays silent for longer than the sound lasts, and the stopped player on the default
    // output plays nothing either.
    const double quiet = headsetMonitor.seconds() - restLength;
    // The wait exceeds one length of the file, so a pass that was still to come would fall inside
    // the stretch checked. With a sound of 1.5 s that is 2.25 s counted from `quiet`.
    ASSERT_TRUE(recordedUpTo(headsetMonitor, quiet + 1.5 * soundLength));
    EXPECT_TRUE(silentSince(headsetMonitor, quiet));
    EXPECT_TRUE(silentSince(speakerMonitor, speakerFrom));
}

struct RouteCase
{
    const char* label;
    // No value stands for a device that advertises no name, which is different from a name that
    // matches no output.
    std::optional<QString> advertisedName;
    // Selects the monitor that must hear the sound; the other one must stay silent throughout.
    bool onHeadset;
};

class FindSoundRoute : public FindSoundPlayback, public ::testing::WithParamInterface<RouteCase>
{};

TEST_P(FindSoundRoute, PlaysOnTheOutputNamedExactlyOtherwiseOnTheDefault)
{
    const RouteCase& c = GetParam();
    // References, so that the checks see the recordings go on growing after this point.
    MonitorRecording& expected = c.onHeadset ? headsetMonitor : speakerMonitor;
    MonitorRecording& other = c.onHeadset ? speakerMonitor : headsetMonitor;
    const double otherFrom = other.seconds();
    const double expectedFrom = expected.seconds();
    manager.playFindSound(c.advertisedName, true);

    std::optional<double> start;
    ASSERT_TRUE(waitUntil([&] { return (start = expected.onset(expectedFrom)).has_value(); }))
        << "Nothing played where it should";
    // Twice `restLength` is 1.5 s, enough for the overlapping windows of `soundsThroughout` to
    // have something to measure.
    ASSERT_TRUE(recordedUpTo(expected, *start + 2 * restLength));
    EXPECT_TRUE(soundsThroughout(expected, *start, *start + 2 * restLength));
    EXPECT_TRUE(silentSince(other, otherFrom));

    // The loop would go on by itself, so it is stopped and seen to end here.
    manager.playFindSound(std::nullopt, false);
    EXPECT_TRUE(waitUntil([&] { return expected.endsInSilence(restLength); }));
}

// Only the first name equals a sink's description. The second shows that a near match is not
// accepted and falls back to the speaker, just as no name does.
INSTANTIATE_TEST_SUITE_P(Names, FindSoundRoute,
                         ::testing::Values(RouteCase{"exact", headsetDescription, true},
                                           RouteCase{"other case", QStringLiteral("pod headphones"),
                                                     false},
                                           RouteCase{"no name", std::nullopt, false}),
                         LabelName());

TEST_F(FindSoundPlayback, TheSessionOffersTheSinksByDescriptionAndForgetsOneThatWent)
{
    const QStringList outputs = session.availableOutputs();
    EXPECT_TRUE(outputs.contains(speakerDescription)) << outputs.join(u',').toStdString();
    EXPECT_TRUE(outputs.contains(headsetDescription)) << outputs.join(u',').toStdString();
    // Nothing has been preferred yet, so this is the server's default output.
    EXPECT_EQ(session.output().description(), speakerDescription);

    // `setPreferredOutput` answers with the error text, and an empty string means that the choice
    // was accepted.
    EXPECT_EQ(session.setPreferredOutput(QStringLiteral("Nobody's Headphones")),
              QStringLiteral("No audio output is described as \"Nobody's Headphones\""));
    EXPECT_EQ(session.setPreferredOutput(headsetDescription), QString());
    EXPECT_EQ(session.output().description(), headsetDescription);
    // No value withdraws the preference, and the output returns to the default.
    EXPECT_EQ(session.setPreferredOutput(std::nullopt), QString());
    EXPECT_EQ(session.output().description(), speakerDescription);

    // Earbuds that connect, are chosen, and go.
    const QString earbuds = QStringLiteral("Earbuds");
    // pactl prints the index of the module it loaded. It is kept because unloading needs it,
    // without the line break that follows it.
    const std::optional<QString> module =
        server->pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                       QStringLiteral("sink_name=earbuds"),
                       QStringLiteral("sink_properties=device.description=") + earbuds});
    ASSERT_TRUE(module) << server->log().toStdString();
    // The session learns of the new sink from the server some time after pactl has returned, so
    // the list is polled before the sink is chosen.
    ASSERT_TRUE(waitUntil([&] { return session.availableOutputs().contains(earbuds); }));
    EXPECT_EQ(session.setPreferredOutput(earbuds), QString());
    EXPECT_EQ(session.output().description(), earbuds);
    ASSERT_TRUE(server->pactl({QStringLiteral("unload-module"), module->trimmed()}));
    // The preference is not withdrawn here: the disappearance of the sink alone has to bring the
    // output back to the default.
    EXPECT_TRUE(waitUntil([&] { return session.output().description() == speakerDescription; }));
}

// Failures surface in two places. A missing file or a folder is refused by `open`, with a null
// player and a text in `error`; a readable file with undecodable content yields a player, and the
// failure reaches the callback after `play`.
TEST_F(FindSoundPlayback, AFileThatIsMissingUnreadableOrUndecodableIsReported)
{
    QString error;
    const QUrl missing = QUrl::fromLocalFile(server->filePath(QStringLiteral("missing.mp3")));
    EXPECT_EQ(players.open(missing, {}, &error), nullptr);
    EXPECT_EQ(error, QStringLiteral("No sound file at ") + missing.toString());
    const QUrl folder = QUrl::fromLocalFile(server->filePath(QString()));
    EXPECT_EQ(players.open(folder, {}, &error), nullptr);
    // Only the beginning is compared, which leaves the reason that may follow the path open.
    EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot read ") + folder.toString()))
        << error.toStdString();

    const QString noise = server->filePath(QStringLiteral("noise.mp3"));
    QFile file(noise);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    // Closing flushes the 4096 bytes, so the player finds the whole file on disk.
    file.close();
    // Declared before the player, and so destroyed after it, because the callback holds a
    // reference to this list.
    QStringList errors;
    const std::unique_ptr<AudioFilePlayer> player = players.open(
        QUrl::fromLocalFile(noise), [&errors](const QString& text) { errors.append(text); },
        &error);
    ASSERT_NE(player, nullptr);
    player->play();
    EXPECT_TRUE(waitUntil([&errors] { return !errors.isEmpty(); }));
}

struct RepeatCase
{
    const char* label;
    QByteArray bytes;
    // Counts the repeats after the first pass: 0 reads the bytes once, 2 reads them three times,
    // and -1 repeats without end.
    int loops;
    /// How much to read, in steps of a few bytes.
    qsizetype reading;
    QByteArray expected;
    bool atEnd;
};

class Repeating : public ::testing::TestWithParam<RepeatCase>
{};

TEST_P(Repeating, ReadsTheBytesOnceAndAgainForEachLoopOrEndlessly)
{
    const RepeatCase& c = GetParam();
    RepeatingStream stream(c.bytes, c.loops);
    QByteArray read;
    // The limit is what ends an endless stream; the finite cases ask for 100 bytes, more than they
    // hold, and leave at the first empty read. Steps of 4 do not divide the 6 bytes of "abcdef",
    // so the reading also meets the seam between two passes in the middle of a step.
    while (read.size() < c.reading) {
        const QByteArray step = stream.read(4);
        if (step.isEmpty()) {
            break;
        }
        read += step;
    }
    EXPECT_EQ(read, c.expected);
    EXPECT_EQ(stream.atEnd(), c.atEnd);
    // The end and the count of available bytes must agree: nothing is available exactly when the
    // stream is at its end.
    EXPECT_EQ(stream.bytesAvailable() == 0, c.atEnd);
}

// The endless case stops after 36 bytes, six passes of six. One byte with 4 loops gives five
// bytes. Empty content with endless loops must report its end at once, since repeating nothing
// would never produce a byte.
INSTANTIATE_TEST_SUITE_P(Loops, Repeating,
                         ::testing::Values(RepeatCase{"once", "abcdef", 0, 100, "abcdef", true},
                                           RepeatCase{"two loops", "abcdef", 2, 100,
                                                      "abcdefabcdefabcdef", true},
                                           RepeatCase{"endless", "abcdef", -1, 36,
                                                      QByteArray("abcdef").repeated(6), false},
                                           RepeatCase{"one byte", "a", 4, 100, "aaaaa", true},
                                           RepeatCase{"nothing", "", -1, 100, "", true}),
                         LabelName());

TEST(FindSoundFile, IsALoudSignalOfOneToTwoSeconds)
{
    // This test measures the file alone, so it keeps a folder of its own and does not use the
    // sound server's.
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("findSound.mp3"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/sounds/findSound.mp3"), path));
    const std::optional<double> length = soundFileLength(path);
    const std::optional<SoundLevel> level = measureFile(path);
    ASSERT_TRUE(length && level);
    EXPECT_GE(*length, 1.0);
    EXPECT_LE(*length, 2.0);
    // Within 2 dB of full scale, and loud all through, rests included.
    EXPECT_GT(level->peak, 0.79);
    // An RMS of 0.3 is about 10.5 dB below full scale, taken over the whole file, so a single loud
    // peak among quiet parts would not reach it.
    EXPECT_GT(level->rms, 0.3);
}

} // namespace
