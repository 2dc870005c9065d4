// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/ToneTool.h"

#include "App/CommandLine.h"
#include "Flows/SpeakerTest/ToneOutputUnit.h"

#include <vector>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

/// A WAV file as written: its format fields and its samples.
struct Wav
{
    // The four-character tags of the header; data is the tag of the last chunk, while its contents
    // go into samples.
    QByteArray riff, wave, fmt, data;
    quint32 riffSize = 0, fmtSize = 0, sampleRate = 0, byteRate = 0, dataSize = 0;
    quint16 format = 0, channels = 0, blockAlign = 0, bits = 0;
    std::vector<qint16> samples;
};

// Reads fixed offsets of the plain 44-byte header and judges nothing itself: an extra chunk before
// the samples would show up as a wrong tag at offset 36 in the caller's checks. A file that can't
// be opened or is shorter than the header gives nullopt.
std::optional<Wav> readWav(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 44) {
        return std::nullopt;
    }
    const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
    const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
    Wav wav;
    wav.riff = bytes.mid(0, 4);
    wav.wave = bytes.mid(8, 4);
    wav.fmt = bytes.mid(12, 4);
    wav.data = bytes.mid(36, 4);
    wav.riffSize = u32(4);
    wav.fmtSize = u32(16);
    wav.format = u16(20);
    wav.channels = u16(22);
    wav.sampleRate = u32(24);
    wav.byteRate = u32(28);
    wav.blockAlign = u16(32);
    wav.bits = u16(34);
    wav.dataSize = u32(40);
    // Runs to the end of the file rather than to dataSize, so surplus samples make the comparison
    // fail. The test on at + 1 drops an odd last byte: with 47 bytes, the sample at 44 is read and
    // the loop stops at 46.
    for (qsizetype at = 44; at + 1 < bytes.size(); at += 2) {
        wav.samples.push_back(qFromLittleEndian<qint16>(bytes.constData() + at));
    }
    return wav;
}

/// What the render function makes for a tone of `hz` and `frames` frames from a fresh
/// generator, in buffers of 512 frames.
std::vector<qint16> rendered(double hz, int frames)
{
    // Only the static render function is called, so no audio device is needed and the factory may
    // return null.
    struct NoUnits : AudioOutputUnitFactory
    {
        std::unique_ptr<AudioOutputUnit> create(QString*) override { return nullptr; }
    } none;
    ToneOutputUnit tone(none);
    tone.f0 = hz;
    tone.v0 = ToneTool::amplitude;
    tone.toneCount = frames;
    // Two samples for each frame, left and right interleaved.
    std::vector<qint16> samples(std::size_t(frames) * 2);
    // 22050 frames take 43 full buffers and a last one of 34, so a short final buffer is covered
    // too.
    for (int done = 0; done < frames; done += 512) {
        const int count = std::min(512, frames - done);
        // The pointer advances in samples and the size is in bytes: the second buffer starts at
        // sample 1024 and holds 512 * 4 = 2048 bytes, at two channels of two bytes.
        const AudioBuffer buffer{samples.data() + 2 * done, std::size_t(count) * 4};
        // render() is given no start position, so the same tone object must serve all the buffers
        // for the wave to continue across their borders.
        ToneOutputUnit::render(tone, count, std::span(&buffer, 1));
    }
    return samples;
}

TEST(ToneTool, WritesTheToneAsA16BitStereoWavFileOfExactlyItsLength)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tone.wav"));
    // An empty string means success; otherwise writeWav() returns the message to show.
    ASSERT_EQ(ToneTool::writeWav(1000, 0.5, path), QString());
    const std::optional<Wav> wav = readWav(path);
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->riff, "RIFF");
    EXPECT_EQ(wav->wave, "WAVE");
    EXPECT_EQ(wav->fmt, "fmt ");
    EXPECT_EQ(wav->data, "data");
    EXPECT_EQ(wav->fmtSize, 16u);
    EXPECT_EQ(wav->format, 1);
    EXPECT_EQ(wav->channels, 2);
    EXPECT_EQ(wav->sampleRate, 44100u);
    // 44100 frames a second at 4 bytes a frame.
    EXPECT_EQ(wav->byteRate, 176400u);
    EXPECT_EQ(wav->blockAlign, 4);
    EXPECT_EQ(wav->bits, 16);
    // Half a second is 22050 frames, or 88200 bytes.
    EXPECT_EQ(wav->dataSize, 22050u * 4);
    // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes, which gives
    // 36 + 88200 = 88236.
    EXPECT_EQ(wav->riffSize, 36 + wav->dataSize);
    // The same samples as the render function gives the speaker test.
    EXPECT_EQ(wav->samples, rendered(1000, 22050));
    // rendered() takes its level from ToneTool::amplitude too, so the comparison above would not
    // notice a change to it. This fixed peak, one below the largest 16-bit value, does.
    EXPECT_EQ(*std::max_element(wav->samples.begin(), wav->samples.end()), 32766);
}

TEST(ToneTool, CountsFramesTowardZeroAndReportsAFileThatCannotBeWritten)
{
    // The longest tone the command line accepts. At 4 bytes a frame it makes 3528000000 bytes,
    // which still fits the unsigned 32-bit size field of a WAV file but would overflow a signed
    // one.
    EXPECT_EQ(ToneTool::frames(44100, 20000), 882000000);
    EXPECT_EQ(ToneTool::frames(44100, 0.00001), 0);
    // 2.5 frames become 2, where rounding half up would give 3.
    EXPECT_EQ(ToneTool::frames(44100, 1.0 / 44100 * 2.5), 2);
    const QString error = ToneTool::writeWav(440, 1, QStringLiteral("/nonexistent/tone.wav"));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot write /nonexistent/tone.wav")))
        << error.toStdString();
}

// parse() expects the program's name as the first entry, as in argv.
QStringList withProgram(const std::vector<const char*>& list)
{
    QStringList result{QStringLiteral("wendlebrook")};
    for (const char* argument : list) {
        result.append(QString::fromUtf8(argument));
    }
    return result;
}

TEST(ToneCommandLine, TakesAFrequencySecondsAndAFile)
{
    const CommandLine play = CommandLine::parse(withProgram({"--tone", "440"}));
    EXPECT_FALSE(play.exitCode);
    EXPECT_EQ(play.options.toneHz, 440.0);
    // Without --seconds the value stays unset, which keeps a tone with no given length apart from
    // one with a length.
    EXPECT_EQ(play.options.seconds, std::nullopt);
    const CommandLine write = CommandLine::parse(
        withProgram({"--tone", "1000.5", "--seconds", "2", "--output", "/tmp/a.wav"}));
    EXPECT_FALSE(write.exitCode) << write.message.toStdString();
    EXPECT_EQ(write.options.toneHz, 1000.5);
    EXPECT_EQ(write.options.seconds, 2.0);
    EXPECT_EQ(write.options.toneOutput, QStringLiteral("/tmp/a.wav"));
    // Both ends of the range, 0 and 25000, are accepted; -5 and 25001 are among the refused cases
    // below.
    EXPECT_FALSE(CommandLine::parse(withProgram({"--tone", "0"})).exitCode);
    EXPECT_FALSE(CommandLine::parse(withProgram({"--tone", "25000"})).exitCode);
}

struct RefusedCase
{
    const char* label;
    std::vector<const char*> arguments;
    // A fragment that the message must contain, so the rest of its wording may change.
    const char* message;
};

class ToneCommandLineRefuses : public ::testing::TestWithParam<RefusedCase>
{};

TEST_P(ToneCommandLineRefuses, WithAMessage)
{
    const CommandLine line = CommandLine::parse(withProgram(GetParam().arguments));
    // exitCode is optional: unset means the program goes on, and a value means it stops with that
    // code.
    EXPECT_EQ(line.exitCode, 1);
    EXPECT_TRUE(line.message.contains(QString::fromUtf8(GetParam().message)))
        << line.message.toStdString();
}

// "nan" needs its own case because Qt parses it as a number, and a range check written as two
// rejecting comparisons would let it through, since comparisons with NaN are false. 20001 is one
// second past the longest tone allowed.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToneCommandLineRefuses,
    ::testing::Values(
        RefusedCase{"no number", {"--tone", "loud"}, "--tone needs a frequency"},
        RefusedCase{"negative", {"--tone", "-5"}, "--tone needs a frequency"},
        RefusedCase{"too high", {"--tone", "25001"}, "--tone needs a frequency"},
        RefusedCase{"not a number", {"--tone", "nan"}, "--tone needs a frequency"},
        RefusedCase{"file without seconds",
                    {"--tone", "440", "--output", "a.wav"},
                    "--output needs --seconds"},
        RefusedCase{"file without tone", {"--output", "a.wav"}, "--output goes with --tone"},
        RefusedCase{"too long", {"--tone", "440", "--seconds", "20001"}, "at most 20000"},
        RefusedCase{"with the demo", {"--tone", "440", "--demo"}, "--tone only plays a tone"},
        RefusedCase{"with the list", {"--tone", "440", "--list"}, "--tone only plays a tone"}),
    LabelName());

TEST(ToneExecutable, WritesTheFileFromTheCommandLine)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("check.wav"));
    QProcess process;
    process.start(QStringLiteral(WENDLEBROOK_BINARY_DIR "/bin/wendlebrook"),
                  {QStringLiteral("--tone"), QStringLiteral("440"), QStringLiteral("--seconds"),
                   QStringLiteral("0.25"), QStringLiteral("--output"), path});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const std::optional<Wav> wav = readWav(path);
    ASSERT_TRUE(wav);
    // 0.25 s at 44100 frames a second is 11025 frames, so the program's file must match the render
    // function sample for sample.
    EXPECT_EQ(wav->samples, rendered(440, 11025));

    // The first run has finished, so the same QProcess can be started again. The temporary folder
    // exists but its subfolder "missing" does not, so the file can't be created.
    process.start(QStringLiteral(WENDLEBROOK_BINARY_DIR "/bin/wendlebrook"),
                  {QStringLiteral("--tone"), QStringLiteral("440"), QStringLiteral("--seconds"),
                   QStringLiteral("1"), QStringLiteral("--output"),
                   folder.filePath(QStringLiteral("missing/check.wav"))});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(process.readAllStandardError().startsWith("Cannot write "));
}

} // namespace
