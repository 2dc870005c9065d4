// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BackgroundWatcher.h"

#include "Managers/DevicePipeline.h"
#include "Managers/LeftBehindResponses.h"
#include "Managers/NotificationManager.h"
#include "Managers/ScanSchedule.h"
#include "Models/Localizable.h"
#include "Platform/Linux/OwnerOnlyUmask.h"
#include "WindowProgram.h"

#include <cstdio>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSysInfo>

namespace {

/// What the watcher does, on standard output: a start that goes well writes nothing to the
/// error channel.
void tell(const QString& message)
{
    std::fprintf(stdout, "%s\n", qPrintable(message));
    std::fflush(stdout);
}

/// What keeps the watcher from doing its work.
void warn(const QString& message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

BackgroundWatcher::BackgroundWatcher(const QString& dataFolder)
    : m_dataFolder(dataFolder)
    , m_lock(lockPath(dataFolder))
{
    // A watcher runs for days: only a holder that is no longer running makes the lock stale.
    m_lock.setStaleLockTime(0);
}

QString BackgroundWatcher::lockPath(const QString& dataFolder)
{
    return dataFolder + QStringLiteral("/background.lock");
}

bool BackgroundWatcher::isRunning(const QString& dataFolder, const QString& executable)
{
    qint64 pid = 0;
    QString host;
    QString application;
    if (!QLockFile(lockPath(dataFolder)).getLockInfo(&pid, &host, &application) || pid <= 0 ||
        host != QSysInfo::machineHostName()) {
        return false;
    }
    // A watcher killed without a chance to unlock leaves its lock behind, and its process number
    // may be given to another program, whose command line may hold anything: only a live
    // process of this program started as a watcher counts.
    // A package upgrade replaces the file under a watcher that goes on running: the kernel then
    // adds " (deleted)" to its link, which `executableOf` takes off.
    const QString running = WindowProgram::executableOf(
        QStringLiteral("/proc/") + QString::number(pid) + QStringLiteral("/exe"));
    const QString given = executable.isEmpty() ? WindowProgram::thisExecutable() : executable;
    const QString ours = QFileInfo::exists(given) ? QFileInfo(given).canonicalFilePath() : given;
    if (running.isEmpty() || running != ours) {
        return false;
    }
    QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!commandLine.open(QIODevice::ReadOnly)) {
        return false;
    }
    return commandLine.readAll().split('\0').contains(QByteArrayLiteral("--background"));
}

std::unique_ptr<BackgroundWatcher> BackgroundWatcher::lock(const QString& dataFolder,
                                                           QString* error)
{
    std::unique_ptr<BackgroundWatcher> watcher(new BackgroundWatcher(dataFolder));
    bool locked = false;
    {
        // The lock file is made by Qt, with the umask's mode.
        const OwnerOnlyUmask privateFiles;
        locked = watcher->m_lock.tryLock(0);
    }
    if (locked) {
        return watcher;
    }
    if (watcher->m_lock.error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host;
        QString application;
        watcher->m_lock.getLockInfo(&pid, &host, &application);
        *error = Localizable::text("watcher.alreadyRunning").arg(dataFolder, QString::number(pid));
    } else {
        *error = Localizable::text("watcher.cannotLock").arg(dataFolder);
    }
    return nullptr;
}

void BackgroundWatcher::start(DevicePipeline& devices, NotificationCenter& notifications,
                              OpenMap openMap)
{
    m_devices = &devices;
    m_openMap = std::move(openMap);
    devices.deviceManager();
    devices.leftBehindChecker();
    connect(&notifications, &NotificationCenter::userResponded, this,
            &BackgroundWatcher::didReceiveNotificationResponse);
    notifications.requestAuthorization([](bool granted) {
        if (!granted) {
            warn(Localizable::text("watcher.noNotifications"));
        }
    });
    tell(Localizable::text("watcher.watching").arg(m_dataFolder));
    ScanSchedule& schedule = devices.scanSchedule();
    const ScanBursts& bursts = schedule.bursts();
    if (bursts.length < bursts.period) {
        const QLocale locale;
        tell(Localizable::text("watcher.scanningBursts")
                 .arg(locale.toString(double(bursts.length.count()) / 1000),
                      locale.toString(double(bursts.period.count()) / 1000)));
    } else {
        tell(Localizable::text("watcher.scanningWithoutPause"));
    }
    schedule.onModeChanged = [](ScanSchedule::Mode mode) {
        if (mode == ScanSchedule::Mode::asleep) {
            tell(Localizable::text("watcher.asleep"));
        } else {
            tell(Localizable::text("watcher.woke"));
        }
    };
}

void BackgroundWatcher::didReceiveNotificationResponse(const NotificationResponse& response)
{
    if (!m_devices) {
        return;
    }
    if (!response.isTap()) {
        LeftBehindResponses(m_devices->leftBehindChecker()).respond(response);
        return;
    }
    if (const std::optional<QUuid> device = NotificationManager::deviceOf(response.identifier);
        device && m_openMap) {
        m_openMap(*device);
    }
}
