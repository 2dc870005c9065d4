// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/NotificationCenter.h"

#include <functional>
#include <memory>

#include <QLockFile>
#include <QObject>
#include <QString>
#include <QUuid>

class DevicePipeline;

/// Scanning and the left-behind check with no window, for a login session's autostart. One per
/// data folder: two would notify every device left behind twice. It answers its own
/// notifications: the service tells only the process that sent one what the user did with it.
class BackgroundWatcher : public QObject
{
    Q_OBJECT

public:
    /// Opens the window on the map of a device, as a tap on its notification asks.
    using OpenMap = std::function<void(const QUuid& device)>;

    /// Takes the data folder's watcher lock; none, with the reason in `error`, while another
    /// watcher holds it.
    static std::unique_ptr<BackgroundWatcher> lock(const QString& dataFolder, QString* error);

    /// Whether a watcher runs for `dataFolder` now: a live process of `executable` (this
    /// program's, unless told) that holds the lock. Reads the lock without taking it, so a
    /// watcher that starts meanwhile is never turned away.
    static bool isRunning(const QString& dataFolder, const QString& executable = {});

    /// Starts the scanner, the device manager and the left-behind check, and says so on the
    /// terminal (and when notifications cannot be shown). From then on it hears `notifications`'
    /// responses, which must not outlive `devices`: a tap on a left-behind notification runs
    /// `openMap` with its device, and its actions are done here.
    void start(DevicePipeline& devices, NotificationCenter& notifications, OpenMap openMap);

    void didReceiveNotificationResponse(const NotificationResponse& response);

private:
    explicit BackgroundWatcher(const QString& dataFolder);
    static QString lockPath(const QString& dataFolder);

    QString m_dataFolder;
    QLockFile m_lock;
    DevicePipeline* m_devices = nullptr;
    OpenMap m_openMap;
};
