// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>

#include <QString>

/// One buffer that a render callback fills: `byteSize` bytes at `data`.
struct AudioBuffer
{
    void* data = nullptr;
    std::size_t byteSize = 0;
};

/// The sample layout a unit is fed with: linear PCM, 16-bit signed integer samples, the
/// channels interleaved in one buffer (each frame the left sample, then the right).
struct AudioOutputFormat
{
    double sampleRate = 44100.0;
    int channels = 2;

    int bytesPerFrame() const { return channels * 2; }
};

/// An audio output that asks its application for every buffer it plays, on the audio system's
/// thread: the form of output for sound that is made as it plays (the speaker test's tone).
class AudioOutputUnit
{
public:
    /// Fills `buffers` with `frameCount` frames; called on the audio thread, so it must neither
    /// block, allocate nor print. The unit plays whatever is in the buffers afterwards.
    using RenderCallback =
        std::function<void(int frameCount, std::span<const AudioBuffer> buffers)>;

    virtual ~AudioOutputUnit() = default;

    /// The layout that the render callback writes. Returns an error text, empty when done.
    virtual QString setFormat(const AudioOutputFormat& format) = 0;
    /// Installs the callback that provides the samples; the unit keeps it for its life.
    virtual void setOutputProvider(RenderCallback callback) = 0;
    virtual void setOutputEnabled(bool enabled) = 0;
    /// Readies the unit to render. Returns an error text, empty when done.
    virtual QString allocateRenderResources() = 0;
    /// Starts the output on the audio session's output; from now on the callback is asked for
    /// buffers. Returns an error text, empty when done.
    virtual QString startHardware() = 0;
    virtual void stopHardware() = 0;
    /// The audio session's output was chosen anew: a started unit moves its sound there.
    virtual void routeChanged() = 0;
};

/// Makes output units on the audio session's output.
class AudioOutputUnitFactory
{
public:
    virtual ~AudioOutputUnitFactory() = default;

    /// A new unit, or none with the reason in `error`.
    virtual std::unique_ptr<AudioOutputUnit> create(QString* error) = 0;
};
