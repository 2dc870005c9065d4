// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToneTool.h"

#include "Flows/SpeakerTest/ToneOutputUnit.h"
#include "Models/Localizable.h"
#include "Platform/Linux/PulseAudioSession.h"
#include "Platform/Linux/QtAudioOutputUnit.h"
#include "Platform/Linux/TerminationSignals.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTimer>
#include <QtEndian>

namespace ToneTool {

namespace {

/// Writing a file needs no output: the render function is called directly.
class NoOutputUnits final : public AudioOutputUnitFactory
{
public:
    std::unique_ptr<AudioOutputUnit> create(QString* error) override
    {
        if (error) {
            *error = Localizable::text("tone.noOutputWhileWriting");
        }
        return nullptr;
    }
};

// Callers name the integer type because it fixes the width of the field in the file: 2 bytes for a
// 16-bit type, 4 for a 32-bit one.
template <typename Integer>
void append(QByteArray& bytes, Integer value)
{
    const Integer little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
}

// Builds the 44 bytes that precede the samples. The sizes are written up front, so the caller must
// know the exact number of sample bytes that will follow.
QByteArray wavHeader(std::uint32_t sampleRate, std::uint16_t channels, std::uint32_t dataSize)
{
    constexpr std::uint16_t bitsPerSample = 16;
    // The bytes of one frame, a sample for each channel: 2 channels give 2 * 16 / 8 = 4.
    const std::uint16_t blockAlign = channels * bitsPerSample / 8;
    QByteArray header;
    header.append("RIFF");
    // Counts what follows this field: 4 bytes for WAVE, 24 for the fmt chunk and 8 for the data
    // chunk's head make 36, then the samples.
    append<std::uint32_t>(header, 36 + dataSize);
    header.append("WAVE");
    header.append("fmt ");
    append<std::uint32_t>(header, 16);
    append<std::uint16_t>(header, 1); // linear PCM
    append<std::uint16_t>(header, channels);
    append<std::uint32_t>(header, sampleRate);
    append<std::uint32_t>(header, sampleRate * blockAlign);
    append<std::uint16_t>(header, blockAlign);
    append<std::uint16_t>(header, bitsPerSample);
    header.append("data");
    append<std::uint32_t>(header, dataSize);
    return header;
}

} // namespace

std::int32_t frames(double sampleRate, double seconds)
{
    // At 44100 Hz, 0.5 seconds give 22050 frames. The product must fit in 32 bits, as converting a
    // larger one is undefined.
    return static_cast<std::int32_t>(sampleRate * seconds);
}

QString writeWav(double hz, double seconds, const QString& path)
{
    NoOutputUnits noOutput;
    ToneOutputUnit tone(noOutput);
    tone.f0.store(hz);
    tone.v0.store(amplitude);
    const AudioOutputFormat format = tone.outputFormat();
    const std::int32_t total = frames(format.sampleRate, seconds);
    tone.toneCount.store(total);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return Localizable::text("tone.cannotWrite").arg(path, file.errorString());
    }
    const auto dataSize = static_cast<std::uint32_t>(total) * format.bytesPerFrame();
    file.write(wavHeader(static_cast<std::uint32_t>(format.sampleRate),
                         static_cast<std::uint16_t>(format.channels), dataSize));
    // Samples are written as they are in memory: the file is little-endian, as is the machine.
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
    constexpr int chunkFrames = 4096;
    // Room for two samples a frame, as the tone is stereo.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(chunkFrames) * 2);
    for (std::int32_t done = 0; done < total;) {
        // The last chunk may be shorter: 10000 frames are written as 4096, 4096 and 1808.
        const int count = std::min<std::int32_t>(chunkFrames, total - done);
        const AudioBuffer buffer{samples.data(),
                                 static_cast<std::size_t>(count) * format.bytesPerFrame()};
        ToneOutputUnit::render(tone, count, std::span(&buffer, 1));
        file.write(reinterpret_cast<const char*>(samples.data()), qint64(buffer.byteSize));
        done += count;
    }
    // QSaveFile remembers a failed write, so the unchecked writes above are reported here. Until
    // the commit succeeds, a file already at the path keeps its content.
    if (!file.commit()) {
        return Localizable::text("tone.cannotWrite").arg(path, file.errorString());
    }
    return {};
}

int play(double hz, std::optional<double> seconds)
{
    PulseAudioSession session;
    session.prepareForPlayback();
    QtAudioOutputUnitFactory units(session);
    // Declared after the session and the factory, so that it is destroyed before them.
    ToneOutputUnit tone(units);
    tone.f0.store(hz);
    tone.v0.store(amplitude);
    tone.startOutput();
    // The start returns no result here; this flag tells whether it worked.
    if (!tone.audioRunning()) {
        return 1;
    }
    // Without a time limit the count covers 20000 seconds, which at 44100 Hz is 882,000,000
    // frames.
    tone.toneCount.store(frames(tone.sampleRate.load(), seconds.value_or(20000)));

    const TerminationSignals stop([] { QCoreApplication::quit(); });
    if (seconds) {
        // The sound server still holds the tone's last buffer when its time is up.
        using namespace std::chrono;
        // For 2.5 seconds this waits 2500 ms, then the length of the output's buffer and 50 ms
        // more, so the end is not cut off.
        const auto length = duration_cast<milliseconds>(duration<double>(*seconds)) +
                            QtAudioOutputUnit::bufferLength + milliseconds(50);
        QTimer::singleShot(length, QCoreApplication::instance(), [] { QCoreApplication::quit(); });
    }
    QCoreApplication::exec();
    tone.stopOutput();
    return 0;
}

} // namespace ToneTool
