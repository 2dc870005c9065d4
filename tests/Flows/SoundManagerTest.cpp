// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Flows/Details/SoundManager.h"

#include "ConsoleCapture.h"
#include "Platform/Simulated/InMemoryAudioFilePlayer.h"
#include "Platform/Simulated/InMemoryAudioSession.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

// The address is written out in full rather than asked of the manager, so the tests notice if the
// default look-up starts to find another resource.
const QUrl findSound(QStringLiteral("qrc:/sounds/findSound.mp3"));
const QString pod = QStringLiteral("Pod");

/// The sound manager of a find screen over the in-memory audio output, with the application's
/// own resources. A headset "Pod" and the speaker are connected.
struct SoundFixture
{
    // The body runs after all members are built, so the manager exists before any output is
    // listed. The outputs are therefore read at each request, not when the manager is made.
    SoundFixture() { session.outputs = {QStringLiteral("Speaker"), QStringLiteral("Pod")}; }

    // Players are numbered in the order they were opened, so 0 is that of the first request. `at`
    // throws for a player that was not opened, which fails the test instead of reading past the
    // end.
    const InMemoryPlayback& player(std::size_t index) const { return *players.opened.at(index); }

    // The order of these three matters: the factory holds on to the session and the manager uses
    // both. Members are destroyed in reverse, so the manager goes first, while what it uses is
    // still there.
    InMemoryAudioSession session;
    InMemoryAudioFilePlayerFactory players{session};
    SoundManager manager{session, players};
};

// One row of the name matching: the outputs connected, the name asked for and the output that must
// be preferred afterwards. An `expected` of nullopt means that no output is preferred and the
// system chooses.
struct OutputCase
{
    const char* label;
    QStringList outputs;
    // No name (nullopt) and an empty name are different inputs here, with a row for each. Both
    // must end without a preferred output.
    std::optional<QString> advertisedName;
    std::optional<QString> expected;
};

class FindSoundOutput : public ::testing::TestWithParam<OutputCase>
{};

TEST_P(FindSoundOutput, PlaysOnTheOutputDescribedExactlyByTheNameOrLeavesTheChoiceToTheSystem)
{
    const OutputCase& c = GetParam();
    SoundFixture sound;
    sound.session.outputs = c.outputs;
    // A choice left over from an earlier sound, which every request replaces.
    sound.session.outputs.append(QStringLiteral("Speaker"));
    // Starting from a set preference makes the nullopt rows count: in "other case" the value must
    // go from "Speaker" to nullopt, so a request that left the preference untouched would fail.
    sound.session.preferredOutput = QStringLiteral("Speaker");

    sound.manager.playFindSound(c.advertisedName, true);

    EXPECT_EQ(sound.session.preferredOutput, c.expected);
    // This has to be an ASSERT, as the lines below read player 0 and would throw if none had been
    // opened.
    ASSERT_EQ(sound.players.opened.size(), 1U);
    // The output is chosen before the player is made, which plays through it.
    EXPECT_EQ(sound.player(0).output, c.expected);
    EXPECT_EQ(sound.player(0).file, findSound);
    EXPECT_TRUE(sound.player(0).playing);
    EXPECT_EQ(sound.player(0).loops, AudioFilePlayer::untilStopped);
}

// A match needs the whole name, character for character: "pod", "Pod Pro" and "Pod " all differ
// from "Pod" and give nullopt. In the last row the list holds just the "Speaker" that the test
// appends.
INSTANTIATE_TEST_SUITE_P(
    Names, FindSoundOutput,
    ::testing::Values(
        OutputCase{"equal", {QStringLiteral("Pod")}, pod, pod},
        OutputCase{"first of two equal", {QStringLiteral("Pod"), QStringLiteral("Pod")}, pod, pod},
        OutputCase{"other case", {QStringLiteral("pod")}, pod, std::nullopt},
        OutputCase{"longer", {QStringLiteral("Pod Pro")}, pod, std::nullopt},
        OutputCase{"trailing space", {QStringLiteral("Pod ")}, pod, std::nullopt},
        OutputCase{"no name", {QStringLiteral("Pod")}, std::nullopt, std::nullopt},
        OutputCase{"empty name", {QStringLiteral("Pod")}, QString(), std::nullopt},
        OutputCase{"nothing else listed", {}, pod, std::nullopt}),
    LabelName());

TEST(SoundManager, EveryRequestSetsTheOutputUpAndOpensTheFindSoundAnew)
{
    SoundFixture sound;
    sound.manager.playFindSound(pod, true);
    // The second argument tells a play from a stop. A stop takes the same path as a play: it sets
    // the session up, applies the preference and opens a player, but does not start it.
    sound.manager.playFindSound(std::nullopt, false);

    EXPECT_EQ(sound.session.findSoundRequests, 2);
    ASSERT_EQ(sound.players.opened.size(), 2U);
    // Both playbacks are checked, including the one opened by the stop, which gets the same file
    // and loop count although it stays still.
    for (const std::shared_ptr<InMemoryPlayback>& playback : sound.players.opened) {
        EXPECT_EQ(playback->file, findSound);
        EXPECT_EQ(playback->loops, AudioFilePlayer::untilStopped);
    }
    // The stop leaves the route to the system again.
    EXPECT_EQ(sound.session.preferredOutput, std::nullopt);
    EXPECT_EQ(sound.player(1).output, std::nullopt);
}

TEST(SoundManager, TwoPlaysInARowLeaveExactlyOnePlayerLooping)
{
    SoundFixture sound;
    sound.manager.playFindSound(pod, true);
    // The second play must let go of the first player; otherwise two endless loops would sound
    // over each other.
    sound.manager.playFindSound(pod, true);

    ASSERT_EQ(sound.players.opened.size(), 2U);
    // The factory shares ownership of its records, so what became of a player can still be read
    // after the manager has released it.
    EXPECT_TRUE(sound.player(0).released);
    EXPECT_FALSE(sound.player(0).playing);
    EXPECT_TRUE(sound.player(1).playing);
    EXPECT_FALSE(sound.player(1).released);
    EXPECT_EQ(sound.players.endlesslyPlaying(), 1);
    EXPECT_NE(sound.manager.audioPlayer(), nullptr);
}

TEST(SoundManager, AStopSilencesThePlayingSoundAndKeepsAStoppedPlayer)
{
    SoundFixture sound;
    sound.manager.playFindSound(pod, true);
    ASSERT_EQ(sound.players.endlesslyPlaying(), 1);
    // The old sound ends because its player is replaced, not because it is paused: player 0 is
    // released and player 1 takes its place without being started.
    sound.manager.playFindSound(std::nullopt, false);

    EXPECT_EQ(sound.players.endlesslyPlaying(), 0);
    EXPECT_TRUE(sound.player(0).released);
    ASSERT_EQ(sound.players.opened.size(), 2U);
    EXPECT_FALSE(sound.player(1).released);
    EXPECT_FALSE(sound.player(1).playing);

    // A stop with nothing playing plays nothing either.
    SoundFixture silent;
    silent.manager.playFindSound(std::nullopt, false);
    EXPECT_EQ(silent.players.endlesslyPlaying(), 0);
    // Even with nothing to silence, the stop opens its one player.
    EXPECT_EQ(silent.players.opened.size(), 1U);
}

// One step of a request that can fail. `fail` plants the error in the fixture once a sound is
// already playing, and `line` is the exact console line expected.
struct FailureCase
{
    const char* label;
    std::function<void(SoundFixture&)> fail;
    QString line;
    /// Whether the request reached the player (a preference was set or cleared).
    bool preferenceApplied;
};

class FindSoundFailure : public ::testing::TestWithParam<FailureCase>
{};

TEST_P(FindSoundFailure, IsPrintedAndLeavesThePlayingSoundAsItWas)
{
    const FailureCase& c = GetParam();
    SoundFixture sound;
    sound.manager.playFindSound(pod, true);
    // The pointer is kept for comparison alone: the same address after the failed request shows
    // that the manager still holds the player it had.
    const AudioFilePlayer* playing = sound.manager.audioPlayer();
    c.fail(sound);

    // The capture starts after the first play, so the lines compared below come from the failing
    // request alone.
    const ConsoleCapture console;
    sound.manager.playFindSound(std::nullopt, false);

    EXPECT_EQ(console.lines(), QStringList{c.line});
    EXPECT_EQ(sound.players.opened.size(), 1U);
    EXPECT_EQ(sound.manager.audioPlayer(), playing);
    EXPECT_TRUE(sound.player(0).playing);
    // The first play preferred "Pod". A failure in one of the first two steps leaves that in
    // place, while a failure to open the player comes after the stop has cleared it, so the
    // preference is then nullopt.
    EXPECT_EQ(sound.session.preferredOutput,
              c.preferenceApplied ? std::nullopt : std::optional<QString>(pod));
}

// The rows follow the order of the steps in a request: set up the session, apply the preference,
// open the player. Just the last of them fails after the preference has changed.
INSTANTIATE_TEST_SUITE_P(Steps, FindSoundFailure,
                         ::testing::Values(FailureCase{"set up",
                                                       [](SoundFixture& sound) {
                                                           sound.session.findSoundError =
                                                               QStringLiteral("The output is busy");
                                                       },
                                                       QStringLiteral("The sound cannot be played: "
                                                                      "The output is busy"),
                                                       false},
                                           FailureCase{"preferred output",
                                                       [](SoundFixture& sound) {
                                                           sound.session.preferenceError =
                                                               QStringLiteral("The route is gone");
                                                       },
                                                       QStringLiteral("The sound cannot be played: "
                                                                      "The route is gone"),
                                                       false},
                                           FailureCase{"player",
                                                       [](SoundFixture& sound) {
                                                           sound.players.openError = QStringLiteral(
                                                               "The file is unreadable");
                                                       },
                                                       QStringLiteral("The sound cannot be played: "
                                                                      "The file is unreadable"),
                                                       true}),
                         LabelName());

TEST(SoundManager, AnErrorWhilePlayingIsPrinted)
{
    SoundFixture sound;
    sound.manager.playFindSound(pod, true);
    ASSERT_TRUE(sound.player(0).errorHandler);
    const ConsoleCapture console;
    // The handler is called by hand, as a player would report an error after it started. The
    // message gets the same prefix as a failed request.
    sound.player(0).errorHandler(QStringLiteral("The stream cannot be decoded"));
    EXPECT_EQ(console.lines(), QStringList{QStringLiteral("The sound cannot be played: "
                                                          "The stream cannot be decoded")});
}

TEST(SoundManager, AMissingSoundPlaysNothingAndSaysNothing)
{
    InMemoryAudioSession session;
    session.outputs = {pod};
    InMemoryAudioFilePlayerFactory players{session};
    QStringList lookedUp;
    // The third constructor argument replaces the look-up of the sound. It receives the name and
    // the type separately, "findSound" and "mp3", and an empty optional means that there is no
    // such sound.
    SoundManager manager(session, players, [&lookedUp](const QString& name, const QString& type) {
        lookedUp.append(name + QLatin1Char('.') + type);
        return std::optional<QUrl>();
    });

    const ConsoleCapture console;
    manager.playFindSound(pod, true);

    EXPECT_EQ(lookedUp, QStringList{QStringLiteral("findSound.mp3")});
    EXPECT_TRUE(players.opened.empty());
    EXPECT_EQ(manager.audioPlayer(), nullptr);
    // Unlike a step that fails with an error, a sound that is not found ends the request without a
    // console line.
    EXPECT_TRUE(console.lines().isEmpty());
    // The steps before the look-up ran.
    EXPECT_EQ(session.findSoundRequests, 1);
    EXPECT_EQ(session.preferredOutput, pod);
}

} // namespace
