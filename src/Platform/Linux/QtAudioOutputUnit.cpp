// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtAudioOutputUnit.h"

#include "Platform/Logging.h"
#include "PulseAudioSession.h"

#include <cmath>
#include <cstring>

#include <QAudioSink>

// Feeds a QAudioSink from a render callback. A unit needs setFormat, then allocateRenderResources,
// then startHardware; each returns an empty string or the reason it refused. Opening a sink gives
// it a RenderingDevice with a copy of the callback, or with none while output is disabled, so a
// change to either is heard only from the next opening. A change of route closes the sink and
// opens another on the session's current output.
RenderingDevice::RenderingDevice(AudioOutputUnit::RenderCallback render, int bytesPerFrame,
                                 QObject* parent)
    : QIODevice(parent)
    , m_render(std::move(render))
    , m_bytesPerFrame(bytesPerFrame)
{}

qint64 RenderingDevice::readData(char* data, qint64 maxSize)
{
    // Rounds down to whole frames: at 4 bytes a frame, a request for 1026 bytes renders 256 frames
    // and returns 1024.
    const qint64 frames = maxSize / m_bytesPerFrame;
    const qint64 size = frames * m_bytesPerFrame;
    if (frames <= 0) {
        return 0;
    }
    if (m_render) {
        // Qt's sample data is interleaved, so one buffer holds all the channels.
        const AudioBuffer buffer{data, static_cast<std::size_t>(size)};
        m_render(static_cast<int>(frames), std::span(&buffer, 1));
    } else {
        std::memset(data, 0, static_cast<std::size_t>(size));
    }
    return size;
}

qint64 RenderingDevice::writeData(const char* /*data*/, qint64 /*size*/)
{
    return -1;
}

QtAudioOutputUnit::QtAudioOutputUnit(const PulseAudioSession& session)
    : m_session(session)
{}

QtAudioOutputUnit::~QtAudioOutputUnit()
{
    if (m_sink) {
        m_sink->stop();
        // Deleted at once, not later as in closeSink, so an open sink and its stream do not call
        // back after the unit is gone.
        delete m_sink;
    }
}

QString QtAudioOutputUnit::setFormat(const AudioOutputFormat& format)
{
    const double rate = format.sampleRate;
    // Written as a negation so that NaN is refused too. Infinity fails the upper bound and 44100.5
    // the whole-number test, so the cast to int below loses nothing.
    if (!(rate >= 1) || rate > 768000 || std::floor(rate) != rate || format.channels < 1 ||
        format.channels > 8) {
        return QStringLiteral("Unsupported audio format: %1 Hz, %2 channels")
            .arg(rate)
            .arg(format.channels);
    }
    QAudioFormat qtFormat;
    qtFormat.setSampleRate(static_cast<int>(rate));
    qtFormat.setChannelCount(format.channels);
    qtFormat.setSampleFormat(QAudioFormat::Int16);
    m_format = qtFormat;
    return {};
}

QString QtAudioOutputUnit::allocateRenderResources()
{
    // The format is invalid until setFormat has accepted one.
    if (!m_format.isValid()) {
        return QStringLiteral("The audio unit has no format");
    }
    m_allocated = true;
    return {};
}

QString QtAudioOutputUnit::startHardware()
{
    if (!m_allocated) {
        return QStringLiteral("The audio unit's render resources are not allocated");
    }
    // Starting a running unit succeeds and keeps its sink.
    if (m_sink) {
        return {};
    }
    return openSink();
}

void QtAudioOutputUnit::stopHardware()
{
    closeSink();
}

void QtAudioOutputUnit::routeChanged()
{
    // A stopped unit has nothing to move, as its next start asks the session for the output. The
    // same output again is left to play without a gap.
    if (!m_sink || m_device.id() == m_session.output().id()) {
        return;
    }
    closeSink();
    // If this fails the unit stays without a sink, and startHardware can open one later.
    if (const QString error = openSink(); !error.isEmpty()) {
        qCWarning(lcAudio, "Could not move the tone to the chosen output: %s",
                  qUtf8Printable(error));
    }
}

QString QtAudioOutputUnit::openSink()
{
    const QAudioDevice output = m_session.output();
    if (output.isNull()) {
        return QStringLiteral("There is no audio output");
    }
    auto* sink = new QAudioSink(output, m_format);
    // The sound server's default is about two seconds ahead: far too slow to follow the slider.
    sink->setBufferSize(m_format.bytesForDuration(std::chrono::microseconds(bufferLength).count()));
    // Silence while output is not enabled: the unit plays only what it is given.
    auto* stream = new RenderingDevice(m_outputEnabled ? m_render : RenderCallback(),
                                       m_format.bytesPerFrame(), sink);
    stream->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    sink->start(stream);
    // QAudioSink's start returns nothing, so a failure is read from its error and state. The
    // members are set only after this check, so a failed sink never counts as started.
    if (sink->error() != QAudio::NoError || sink->state() == QAudio::StoppedState) {
        const QString error = QStringLiteral("The audio output \"%1\" could not be opened (%2)")
                                  .arg(output.description())
                                  .arg(int(sink->error()));
        sink->deleteLater();
        return error;
    }
    m_sink = sink;
    m_device = output;
    return {};
}

void QtAudioOutputUnit::closeSink()
{
    if (!m_sink) {
        return;
    }
    m_sink->stop();
    // Qt 6.4's PulseAudio sink runs the event loop as it is destroyed: not from inside a tap.
    m_sink->deleteLater();
    // Cleared at once, though the sink itself goes later: the unit counts as stopped and may open
    // another straight away.
    m_sink = nullptr;
    m_device = QAudioDevice();
}

std::unique_ptr<AudioOutputUnit> QtAudioOutputUnitFactory::create(QString* /*error*/)
{
    return std::make_unique<QtAudioOutputUnit>(m_session);
}
