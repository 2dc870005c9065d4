// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/AudioOutputUnit.h"

#include <chrono>
#include <memory>

#include <QAudioDevice>
#include <QAudioFormat>
#include <QIODevice>

class PulseAudioSession;
class QAudioSink;

/// The stream a pull-mode sink reads: every read is one call of the render callback straight
/// into the sink's own buffer, for as many whole frames as it asks for. It never runs dry, so
/// the sink never falls idle: silence is rendered too.
class RenderingDevice final : public QIODevice
{
public:
    RenderingDevice(AudioOutputUnit::RenderCallback render, int bytesPerFrame,
                    QObject* parent = nullptr);

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    const AudioOutputUnit::RenderCallback m_render;
    const int m_bytesPerFrame;
};

/// An output unit on QtMultimedia: a `QAudioSink` in pull mode on the audio session's output,
/// whose stream calls the render callback. A started unit opens a sink anew on every start and
/// on every change of route.
class QtAudioOutputUnit final : public AudioOutputUnit
{
public:
    /// How much sound the sound server holds ahead of what is heard: short, so that a new
    /// frequency is heard soon, and long enough to ride out a busy main thread, where Qt 6.4's
    /// PulseAudio sink reads its stream.
    static constexpr std::chrono::milliseconds bufferLength{100};

    explicit QtAudioOutputUnit(const PulseAudioSession& session);
    ~QtAudioOutputUnit() override;
    QtAudioOutputUnit(const QtAudioOutputUnit&) = delete;
    QtAudioOutputUnit& operator=(const QtAudioOutputUnit&) = delete;

    QString setFormat(const AudioOutputFormat& format) override;
    void setOutputProvider(RenderCallback callback) override { m_render = std::move(callback); }
    void setOutputEnabled(bool enabled) override { m_outputEnabled = enabled; }
    QString allocateRenderResources() override;
    QString startHardware() override;
    void stopHardware() override;
    void routeChanged() override;

    /// The output that the started unit plays on; none while stopped.
    QAudioDevice device() const { return m_device; }

private:
    QString openSink();
    void closeSink();

    const PulseAudioSession& m_session;
    QAudioFormat m_format;
    RenderCallback m_render;
    bool m_outputEnabled = false;
    bool m_allocated = false;
    // The stream is the sink's child: both go together, also when the sink is closed later.
    QAudioSink* m_sink = nullptr;
    QAudioDevice m_device;
};

/// Makes QtMultimedia output units on the output that `session` prefers.
class QtAudioOutputUnitFactory final : public AudioOutputUnitFactory
{
public:
    explicit QtAudioOutputUnitFactory(const PulseAudioSession& session)
        : m_session(session)
    {}

    std::unique_ptr<AudioOutputUnit> create(QString* error) override;

private:
    const PulseAudioSession& m_session;
};
