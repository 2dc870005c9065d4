// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToneOutputUnit.h"

#include "Platform/Logging.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <QtGlobal>

static_assert(std::atomic<double>::is_always_lock_free &&
              std::atomic<std::int32_t>::is_always_lock_free);

namespace {

void report(const QString& error)
{
    qCWarning(lcAudio, "The tone cannot be played: %s", qUtf8Printable(error));
}

} // namespace

ToneOutputUnit::ToneOutputUnit(AudioOutputUnitFactory& units)
    : m_units(units)
{}

AudioOutputFormat ToneOutputUnit::outputFormat() const
{
    return {.sampleRate = sampleRate.load(std::memory_order_relaxed), .channels = 2};
}

void ToneOutputUnit::startOutput()
{
    if (m_audioRunning) {
        return;
    }
    if (!m_auAudioUnit) {
        QString error;
        m_auAudioUnit = m_units.create(&error);
        if (!m_auAudioUnit) {
            report(error);
            return;
        }
        error = m_auAudioUnit->setFormat(outputFormat());
        if (!error.isEmpty()) {
            // A unit kept without its format and callback would start and play nothing, and
            // look as if it played: the next start makes a new one.
            m_auAudioUnit.reset();
            report(error);
            return;
        }
        m_auAudioUnit->setOutputProvider(
            [this](int frameCount, std::span<const AudioBuffer> buffers) {
                render(*this, frameCount, buffers);
            });
    }
    m_auAudioUnit->setOutputEnabled(true);
    toneCount.store(0, std::memory_order_relaxed);
    QString error = m_auAudioUnit->allocateRenderResources();
    if (error.isEmpty()) {
        error = m_auAudioUnit->startHardware();
    }
    if (!error.isEmpty()) {
        report(error);
        return;
    }
    m_audioRunning = true;
}

void ToneOutputUnit::stopOutput()
{
    if (!m_audioRunning) {
        return;
    }
    if (m_auAudioUnit) {
        m_auAudioUnit->stopHardware();
    }
    m_audioRunning = false;
}

void ToneOutputUnit::routeChanged()
{
    if (m_auAudioUnit) {
        m_auAudioUnit->routeChanged();
    }
}

std::int16_t ToneOutputUnit::sample(double amplitude, double phase)
{
    // Within [-32766.5, 32767.5] for amplitudes up to 32767: the conversion truncates in range.
    return static_cast<std::int16_t>(amplitude * std::sin(phase) + 0.5);
}

void ToneOutputUnit::render(ToneOutputUnit& tone, int frameCount,
                            std::span<const AudioBuffer> buffers)
{
    if (buffers.empty()) {
        return;
    }
    const AudioBuffer& buffer = buffers.front();
    const double v0 = tone.v0.load(std::memory_order_relaxed);
    const double f0 = tone.f0.load(std::memory_order_relaxed);
    const double sampleRate = tone.sampleRate.load(std::memory_order_relaxed);
    // From half the sample rate on, the samples would spell a lower tone than the one asked for
    // (25000 Hz would sound as 19100 Hz): such a tone cannot be played, and is not.
    if (!(v0 > 0) || tone.toneCount.load(std::memory_order_relaxed) < 1 || !(f0 < sampleRate / 2)) {
        if (buffer.data) {
            std::memset(buffer.data, 0, buffer.byteSize);
        }
        return;
    }
    const double amplitude = std::min(v0, 32767.0);
    const double delta = f0 * twoPi / sampleRate;
    double phase = tone.phY.load(std::memory_order_relaxed);
    // Frames that do not fit the buffer are computed, so the phase moves on, but not written.
    const std::size_t fitting = buffer.data ? buffer.byteSize / 4 : 0;
    auto* samples = static_cast<std::int16_t*>(buffer.data);
    for (int i = 0; i < frameCount; ++i) {
        const std::int16_t s = sample(amplitude, phase);
        phase += delta;
        if (phase > twoPi) {
            phase -= twoPi;
        }
        if (static_cast<std::size_t>(i) < fitting) {
            samples[2 * i] = s;
            samples[2 * i + 1] = s;
        }
    }
    tone.phY.store(phase, std::memory_order_relaxed);
    tone.toneCount.fetch_sub(frameCount, std::memory_order_relaxed);
}
