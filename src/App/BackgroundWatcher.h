#pragma once

#include <memory>

#include <QLockFile>
#include <QString>

class DevicePipeline;
class NotificationCenter;

/// Scanning and the left-behind check with no window, for a login session's autostart. One per
/// data folder: two would notify every device left behind twice.
class BackgroundWatcher
{
public:
    /// Takes the data folder's watcher lock; none, with the reason in `error`, while another
    /// watcher holds it.
    static std::unique_ptr<BackgroundWatcher> lock(const QString& dataFolder, QString* error);

    /// Whether a watcher runs for `dataFolder` now: a live process of `executable` (this
    /// program's, unless told) that holds the lock. Reads the lock without taking it, so a
    /// watcher that starts meanwhile is never turned away.
    static bool isRunning(const QString& dataFolder, const QString& executable = {});

    /// Starts the scanner, the device manager and the left-behind check, and says so on the
    /// terminal (and when notifications cannot be shown).
    void start(DevicePipeline& devices, NotificationCenter& notifications);

private:
    explicit BackgroundWatcher(const QString& dataFolder);
    static QString lockPath(const QString& dataFolder);

    QString m_dataFolder;
    QLockFile m_lock;
};
