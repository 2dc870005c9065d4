#include "BackgroundWatcher.h"

#include "Managers/DeviceHasLeftUserRegionChecker.h"
#include "Managers/DeviceManager.h"
#include "Platform/NotificationCenter.h"

#include <cstdio>

namespace {

void say(const QString& message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

BackgroundWatcher::BackgroundWatcher(const QString& dataFolder)
    : m_dataFolder(dataFolder)
    , m_lock(dataFolder + QStringLiteral("/background.lock"))
{
    // A watcher runs for days: only a holder that is no longer running makes the lock stale.
    m_lock.setStaleLockTime(0);
}

std::unique_ptr<BackgroundWatcher> BackgroundWatcher::lock(const QString& dataFolder,
                                                           QString* error)
{
    std::unique_ptr<BackgroundWatcher> watcher(new BackgroundWatcher(dataFolder));
    if (watcher->m_lock.tryLock(0)) {
        return watcher;
    }
    if (watcher->m_lock.error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host;
        QString application;
        watcher->m_lock.getLockInfo(&pid, &host, &application);
        *error = QStringLiteral("A background watcher is already running for %1 (process %2). "
                                "Only one may watch a data folder.")
                     .arg(dataFolder)
                     .arg(pid);
    } else {
        *error = QStringLiteral("Cannot lock the data folder %1 for the background watcher.")
                     .arg(dataFolder);
    }
    return nullptr;
}

void BackgroundWatcher::start(NotificationCenter& notifications)
{
    DeviceManager::shared();
    DeviceHasLeftUserRegionChecker::shared();
    notifications.requestAuthorization([](bool granted) {
        if (!granted) {
            say(QStringLiteral("No notification service answers on the session bus: devices "
                               "left behind cannot be notified."));
        }
    });
    say(QStringLiteral("Watching for devices left behind; saved devices are in %1")
            .arg(m_dataFolder));
}
