// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <vector>

#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

/// An output of the test sound server that plays into nothing but its monitor.
struct NullSink
{
    QString name;
    /// What the server shows for it, as for a Bluetooth headset its name.
    QString description;
};

/// A PulseAudio server of one test's own, in a temporary folder, with null sinks and no hardware.
/// It runs as root too, and needs neither a display nor a session bus. While it runs it is this
/// process's sound server, so it must start before anything in the process opens audio.
class PulseServer
{
public:
    /// Starts the server with `sinks`; the first is the default output.
    explicit PulseServer(const QList<NullSink>& sinks);
    ~PulseServer();
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    bool isRunning() const { return m_running; }
    /// The environment of a client of this server.
    QProcessEnvironment environment() const;
    /// Runs pactl on this server; its output, or none when it failed.
    std::optional<QString> pactl(const QStringList& arguments) const;
    /// A path in the server's folder, for the test's own files.
    QString filePath(const QString& name) const { return m_folder.filePath(name); }
    /// What the server and pactl wrote on their error output.
    QString log() const;

private:
    QTemporaryDir m_folder;
    QProcess m_daemon;
    QString m_address;
    QByteArray m_previousAddress;
    bool m_running = false;
};

/// Below this peak a stretch counts as silent: a null sink's monitor gives zeros when nothing
/// plays.
constexpr double silentPeak = 0.001;

/// The loudest sample and the RMS level of a stretch of sound, full scale being 1.
struct SoundLevel
{
    double peak = 0;
    double rms = 0;
};

/// Measures a sound file with sox; none when sox cannot read it.
std::optional<SoundLevel> measureFile(const QString& path);
/// The length of a sound file in seconds, read by sox; none when it cannot read it.
std::optional<double> soundFileLength(const QString& path);

/// What a sink plays, recorded from its monitor as raw 16-bit mono samples at 44.1 kHz and
/// measured with sox. Times are seconds of the recording, which go by at the pace of the sound
/// whatever the pace of the test.
class MonitorRecording
{
public:
    MonitorRecording(const PulseServer& server, const QString& sink);
    ~MonitorRecording();
    MonitorRecording(const MonitorRecording&) = delete;
    MonitorRecording& operator=(const MonitorRecording&) = delete;

    bool isRecording() const { return m_process.state() == QProcess::Running; }
    /// How much is recorded so far.
    double seconds() const;
    /// The level of [from, from + length); none when that is not all recorded yet.
    std::optional<SoundLevel> level(double from, double length) const;
    /// Where the first sound after `from` starts; none while all after it is silent.
    std::optional<double> onset(double from) const;
    /// Whether the last `length` seconds are silent.
    bool endsInSilence(double length) const;
    /// The samples of [from, from + length), read without sox, so quickly; none when that is not
    /// all recorded yet.
    std::optional<std::vector<qint16>> samples(double from, double length) const;

private:
    QStringList soxInput() const;

    QString m_file;
    QProcess m_process;
};
