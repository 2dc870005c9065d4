// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowProgram.h"

#include <cerrno>
#include <climits>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace WindowProgram {

namespace {

QString relativeTo(const QString& program, const char* relative)
{
    return QDir::cleanPath(QFileInfo(program).absolutePath() + QLatin1Char('/') +
                           QString::fromUtf8(relative));
}

} // namespace

QString besideLauncher(const QString& launcher)
{
    return relativeTo(launcher, WENDLEBROOK_WINDOW_FROM_LAUNCHER);
}

QString launcherBeside(const QString& window)
{
    return relativeTo(window, WENDLEBROOK_LAUNCHER_FROM_WINDOW);
}

QString thisExecutable()
{
    // The kernel's link, not argv[0]: a program started through $PATH or a symbolic link still
    // finds the window program where it was installed beside it.
    static const QString path = executableOf(QStringLiteral("/proc/self/exe"));
    return path;
}

QString executableOf(const QString& procLink)
{
    const QByteArray link = QFile::encodeName(procLink);
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const ssize_t length = ::readlink(link.constData(), target.data(), target.size());
    if (length <= 0 || length >= target.size()) {
        return {};
    }
    target.truncate(length);
    static constexpr QByteArrayView deleted = " (deleted)";
    if (target.endsWith(deleted)) {
        target.chop(deleted.size());
    }
    return QFile::decodeName(target);
}

QString handOver(const QString& program, char* argv[])
{
    const QByteArray path = QFile::encodeName(program);
    ::execv(path.constData(), argv);
    return qt_error_string(errno);
}

} // namespace WindowProgram
