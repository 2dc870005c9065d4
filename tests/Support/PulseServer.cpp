// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PulseServer.h"

#include "PrivateBus.h"

#include <csignal>
#include <sys/prctl.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The recorder, the raw format told to sox and the conversions between bytes and seconds share
// this rate. The sample width does not follow from it: two bytes, one channel is written out
// separately in the parec arguments, `soxInput()`, `seconds()` and `samples()`, which have to
// change together.
constexpr int sampleRate = 44100;
constexpr int bytesPerSecond = sampleRate * 2;

// Children die with the test, even when it crashes.
void dieWithParent()
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
}

// Kills outright instead of asking, then waits up to ten seconds so that the process is reaped
// before its QProcess goes. A process that never started or has already ended is left alone.
void stopProcess(QProcess& process)
{
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(10000);
    }
}

/// Runs sox with `arguments` and reads what its `stat` effect printed.
std::optional<QMap<QString, double>> soxStat(const QStringList& arguments)
{
    QProcess sox;
    sox.start(QStringLiteral("sox"), arguments + QStringList{QStringLiteral("stat")});
    // A sox that cannot be started, takes over 30 seconds, crashes or exits with an error all give
    // none; one still running is killed when `sox` goes out of scope.
    if (!sox.waitForFinished(30000) || sox.exitStatus() != QProcess::NormalExit ||
        sox.exitCode() != 0) {
        return std::nullopt;
    }
    // "Maximum amplitude:     0.846881"
    static const QRegularExpression line(QStringLiteral("^([A-Za-z ()]+?):\\s+(\\S+)$"),
                                         QRegularExpression::MultilineOption);
    QMap<QString, double> values;
    // `stat` prints its figures on the error output, not on the standard one.
    const QString text = QString::fromUtf8(sox.readAllStandardError());
    for (auto match = line.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        bool ok = false;
        const double value = found.captured(2).toDouble(&ok);
        if (ok) {
            // Sox pads some names with several spaces, and `simplified()` leaves one, so callers
            // look names up with single spaces. Lines whose value is no number are skipped.
            values.insert(found.captured(1).simplified(), value);
        }
    }
    return values;
}

std::optional<SoundLevel> levelOf(const QStringList& arguments)
{
    const auto values = soxStat(arguments);
    if (!values || !values->contains(QStringLiteral("Maximum amplitude")) ||
        !values->contains(QStringLiteral("Minimum amplitude")) ||
        !values->contains(QStringLiteral("RMS amplitude"))) {
        return std::nullopt;
    }
    // The minimum is normally negative, so its sign is turned before comparing: a maximum of 0.5
    // and a minimum of -0.8 give a peak of 0.8.
    return SoundLevel{std::max(values->value(QStringLiteral("Maximum amplitude")),
                               -values->value(QStringLiteral("Minimum amplitude"))),
                      values->value(QStringLiteral("RMS amplitude"))};
}

} // namespace

// The caller's PULSE_SERVER is saved before anything can change it, for the destructor to put
// back. Each early return leaves `m_running` false, and only a server that has accepted its
// default sink is made this process's own.
PulseServer::PulseServer(const QList<NullSink>& sinks)
    : m_previousAddress(qgetenv("PULSE_SERVER"))
{
    if (!m_folder.isValid() || sinks.isEmpty()) {
        return;
    }
    // The runtime folder must be the owner's alone, or the server refuses it.
    const QString runtime = m_folder.filePath(QStringLiteral("runtime"));
    if (!QDir().mkpath(runtime) ||
        !QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner)) {
        return;
    }
    const QString socket = m_folder.filePath(QStringLiteral("native"));
    m_address = QStringLiteral("unix:") + socket;
    QStringList arguments{
        // No configuration of the machine's (-n): only the modules below.
        QStringLiteral("-n"),
        QStringLiteral("--daemonize=no"),
        QStringLiteral("--exit-idle-time=-1"),
        QStringLiteral("--use-pid-file=no"),
        QStringLiteral("--high-priority=no"),
        QStringLiteral("--realtime=no"),
        QStringLiteral("--log-target=stderr"),
        QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + socket};
    // A null sink that may rewind renders up to two seconds ahead while nobody plays: a stream
    // that joins it stalls now and then, and its monitor delivers in two-second steps. Without
    // rewinds it keeps a short fixed latency.
    for (const NullSink& sink : sinks) {
        // Both values go into one `arg()` call, so a "%1" inside a name or description is not
        // replaced in turn. The inner double quotes keep a description with spaces in one piece.
        arguments.append(QStringLiteral(R"(--load=module-null-sink sink_name=%1 )"
                                        R"(sink_properties='device.description="%2"' norewinds=1)")
                             .arg(sink.name, sink.description));
    }
    m_daemon.setProcessEnvironment(environment());
    // The modifier runs in the child between fork and exec, and the death signal it sets stays in
    // force across the exec.
    m_daemon.setChildProcessModifier(dieWithParent);
    m_daemon.setStandardOutputFile(QProcess::nullDevice());
    m_daemon.setStandardErrorFile(m_folder.filePath(QStringLiteral("server.log")));
    m_daemon.start(QStringLiteral("pulseaudio"), arguments);
    // A daemon that exits early also ends this wait, so a failed start does not use up the whole
    // timeout. The next wait then ends at once too, and the last state check leaves `m_running`
    // false.
    if (!m_daemon.waitForStarted(10000) || !waitUntil([this, &socket] {
            return m_daemon.state() != QProcess::Running || QFileInfo::exists(socket);
        })) {
        return;
    }
    // The socket comes before the sinks, which the server loads after it.
    m_running = waitUntil(
                    [this, &sinks] {
                        // Setting the default sink fails until that sink is loaded, so it is tried
                        // again until it works. Success counts even though pactl prints nothing,
                        // since an empty string is still a value. Failed tries may leave their
                        // messages in pactl.log.
                        return m_daemon.state() != QProcess::Running ||
                               pactl({QStringLiteral("set-default-sink"), sinks.first().name});
                    },
                    std::chrono::seconds(10)) &&
                m_daemon.state() == QProcess::Running;
    if (m_running) {
        qputenv("PULSE_SERVER", m_address.toUtf8());
    }
}

PulseServer::~PulseServer()
{
    stopProcess(m_daemon);
    // A null value means that the variable was not set at all, so it is removed rather than left
    // behind empty.
    if (m_previousAddress.isNull()) {
        qunsetenv("PULSE_SERVER");
    } else {
        qputenv("PULSE_SERVER", m_previousAddress);
    }
}

QProcessEnvironment PulseServer::environment() const
{
    // Nothing of the user's: the server keeps its state, cookie and socket in its own folder.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The same folder that the constructor makes with owner-only permissions; the two paths have
    // to stay alike.
    const QString runtime = m_folder.filePath(QStringLiteral("runtime"));
    environment.insert(QStringLiteral("HOME"), m_folder.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       m_folder.filePath(QStringLiteral("home/.config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), runtime + QStringLiteral("/pulse"));
    environment.insert(QStringLiteral("PULSE_SERVER"), m_address);
    // Off the user's session bus, where the server would announce itself, as in CI.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=") + m_folder.filePath(QStringLiteral("no-bus")));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return environment;
}

// Blocks for up to 30 seconds. Only the standard output is returned; errors are appended to
// pactl.log, so that those of earlier calls are kept for `log()`.
std::optional<QString> PulseServer::pactl(const QStringList& arguments) const
{
    QProcess process;
    process.setProcessEnvironment(environment());
    process.setStandardErrorFile(m_folder.filePath(QStringLiteral("pactl.log")), QIODevice::Append);
    process.start(QStringLiteral("pactl"), arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return std::nullopt;
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString PulseServer::log() const
{
    QString text;
    // The server's log comes first and pactl's after it, not merged by time. A file that does not
    // exist yet is passed over.
    for (const char* name : {"server.log", "pactl.log"}) {
        QFile file(m_folder.filePath(QString::fromLatin1(name)));
        if (file.open(QIODevice::ReadOnly)) {
            text += QString::fromUtf8(file.readAll());
        }
    }
    return text;
}

std::optional<SoundLevel> measureFile(const QString& path)
{
    // `-n` is sox's null output: the sound is only measured and nothing is written.
    return levelOf({path, QStringLiteral("-n")});
}

std::optional<double> soundFileLength(const QString& path)
{
    const auto values = soxStat({path, QStringLiteral("-n")});
    if (!values || !values->contains(QStringLiteral("Length (seconds)"))) {
        return std::nullopt;
    }
    return values->value(QStringLiteral("Length (seconds)"));
}

MonitorRecording::MonitorRecording(const PulseServer& server, const QString& sink)
{
    // Counted across the whole process, so two recordings of one sink get files of their own, such
    // as "a-1.raw" and "a-2.raw". The files lie in the server's temporary folder, so the server
    // has to outlive the recording.
    static int count = 0;
    m_file = server.filePath(QStringLiteral("%1-%2.raw").arg(sink).arg(++count));
    m_process.setProcessEnvironment(server.environment());
    m_process.setChildProcessModifier(dieWithParent);
    m_process.setStandardOutputFile(m_file);
    m_process.setStandardErrorFile(QProcess::nullDevice());
    // A short latency writes the file in small steps, soon after the sound was played.
    m_process.start(QStringLiteral("parec"),
                    {QStringLiteral("--device=") + sink + QStringLiteral(".monitor"),
                     QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                     QStringLiteral("--rate=%1").arg(sampleRate), QStringLiteral("--channels=1"),
                     QStringLiteral("--latency-msec=20")});
    // This waits for the process only, not for sound: `seconds()` may still be 0 afterwards.
    m_process.waitForStarted(10000);
}

MonitorRecording::~MonitorRecording()
{
    stopProcess(m_process);
}

double MonitorRecording::seconds() const
{
    // Two bytes make a sample, and a half-written one at the end is dropped: 88200 bytes are 44100
    // samples, or 1 second. A file that is not there yet counts as 0.
    return double(QFileInfo(m_file).size() / 2) / sampleRate;
}

QStringList MonitorRecording::soxInput() const
{
    // Raw samples have no header, so the format is spelled out and must match what parec was told
    // to write. Callers append their effects after the null output.
    return {QStringLiteral("-t"),
            QStringLiteral("raw"),
            QStringLiteral("-r"),
            QString::number(sampleRate),
            QStringLiteral("-e"),
            QStringLiteral("signed-integer"),
            QStringLiteral("-b"),
            QStringLiteral("16"),
            QStringLiteral("-c"),
            QStringLiteral("1"),
            m_file,
            QStringLiteral("-n")};
}

std::optional<SoundLevel> MonitorRecording::level(double from, double length) const
{
    // Within a sample of the end is up to the end: the times are sums of fractions.
    if (from < 0 || length <= 0 || from + length > seconds() + 1.0 / sampleRate) {
        return std::nullopt;
    }
    // `trim` takes a start and a length, not an end.
    return levelOf(soxInput() + QStringList{QStringLiteral("trim"), QString::number(from),
                                            QString::number(length)});
}

std::optional<double> MonitorRecording::onset(double from) const
{
    // What is left once sox has cut the silence at the start; the file grows meanwhile, so
    // both are measured up to the same end.
    const double end = seconds();
    if (from < 0 || from >= end) {
        return std::nullopt;
    }
    // Sound counts from the first stretch of at least 0.001 s above 0.1 %, which is `silentPeak`
    // as a percentage, so a shorter click is cut with the silence.
    const auto values =
        soxStat(soxInput() + QStringList{QStringLiteral("trim"), QString::number(from),
                                         QString::number(end - from), QStringLiteral("silence"),
                                         QStringLiteral("1"), QStringLiteral("0.001"),
                                         QString::number(silentPeak * 100) + QLatin1Char('%')});
    // A missing figure reads as 0, so it is treated like a stretch in which nothing but silence
    // was found.
    if (!values || values->value(QStringLiteral("Samples read")) <= 0) {
        return std::nullopt;
    }
    // The start is counted back from the end: with `from` 1, `end` 5 and sound from 3 on, sox
    // keeps 2 seconds, and 5 - 2 gives 3.
    return end - values->value(QStringLiteral("Length (seconds)"));
}

std::optional<std::vector<qint16>> MonitorRecording::samples(double from, double length) const
{
    // Times are cut down to whole samples: 0.5 s is sample 22050, which starts at byte 44100.
    const auto first = static_cast<qint64>(from * sampleRate);
    const auto count = static_cast<qint64>(length * sampleRate);
    QFile file(m_file);
    if (from < 0 || count <= 0 || !file.open(QIODevice::ReadOnly) ||
        file.size() / 2 < first + count || !file.seek(first * 2)) {
        return std::nullopt;
    }
    std::vector<qint16> values(static_cast<std::size_t>(count));
    const qint64 size = count * 2;
    // The bytes go straight into the integers, which relies on a little-endian host, as the
    // recording is s16le. A short read gives none rather than a vector padded with zeros.
    if (file.read(reinterpret_cast<char*>(values.data()), size) != size) {
        return std::nullopt;
    }
    return values;
}

bool MonitorRecording::endsInSilence(double length) const
{
    // A recording shorter than `length` makes the start negative, for which `level()` gives none,
    // so the answer is false: too little sound is not taken for silence.
    const std::optional<SoundLevel> tail = level(seconds() - length, length);
    return tail && tail->peak < silentPeak;
}
