// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/AudioOutputUnit.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>

/// Plays a continuous sine tone, 16-bit stereo, through an audio output unit. The caller sets
/// the frequency `f0`, the amplitude `v0` and the length `toneCount` in frames; the render
/// callback synthesises on the audio thread and keeps the phase between buffers and between
/// tones, so a new frequency only changes the phase increment.
///
/// The fields shared with the render callback are atomics, each read and written whole: the
/// main thread writes `f0`, `v0` and `toneCount`, the callback writes `phY` and `toneCount`.
class ToneOutputUnit
{
public:
    /// 2π as the render callback uses it.
    static constexpr double twoPi = 6.283185307179586;

    explicit ToneOutputUnit(AudioOutputUnitFactory& units);
    ToneOutputUnit(const ToneOutputUnit&) = delete;
    ToneOutputUnit& operator=(const ToneOutputUnit&) = delete;

    /// Creates and configures the unit on first use and starts it, silent (`toneCount` 0). Does
    /// nothing while running. A failure prints "error 2 " with the error and leaves it stopped.
    void startOutput();
    /// Stops the unit while running.
    void stopOutput();
    /// The audio session's output was chosen anew: a playing tone moves there.
    void routeChanged();

    /// Fills `buffers[0]`, interleaved 16-bit stereo, with `frameCount` frames of the tone while
    /// `v0` > 0, `toneCount` ≥ 1 and `f0` is below half the sample rate, counting `toneCount`
    /// down by `frameCount` (past zero too); with silence otherwise. Frames beyond the buffer's
    /// size are computed but not written. A plain function of the generator's fields: it neither
    /// allocates, locks nor prints.
    static void render(ToneOutputUnit& tone, int frameCount, std::span<const AudioBuffer> buffers);
    /// One sample: `amplitude` × sin(`phase`) + 0.5, truncated toward zero.
    static std::int16_t sample(double amplitude, double phase);

    /// The format the unit is fed with: `sampleRate` frames a second, 2 channels.
    AudioOutputFormat outputFormat() const;

    /// The platform unit, made by the first start; none before.
    AudioOutputUnit* auAudioUnit() const { return m_auAudioUnit.get(); }
    /// True from a successful start until the next stop. Main thread only.
    bool audioRunning() const { return m_audioRunning; }

    /// Hertz; the output format's rate and the synthesis's.
    std::atomic<double> sampleRate{44100.0};
    /// The tone's frequency in hertz.
    std::atomic<double> f0{880.0};
    /// The amplitude in 16-bit sample units; the render callback uses at most 32767.
    std::atomic<double> v0{16383.0};
    /// Frames of tone still to play.
    std::atomic<std::int32_t> toneCount{0};
    /// The sine's phase in radians, in [0, 2π] between frames.
    std::atomic<double> phY{0.0};

private:
    AudioOutputUnitFactory& m_units;
    std::unique_ptr<AudioOutputUnit> m_auAudioUnit;
    bool m_audioRunning = false;
};
