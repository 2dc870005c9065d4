// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>

class QDBusServiceWatcher;

/// Follows the computer going to sleep and waking, as logind announces them, and holds sleep
/// back (logind's delay lock) until the application has done what must be done before it.
/// Without logind nothing is ever announced; a logind that starts later is followed.
class LogindSleep final : public QObject
{
    Q_OBJECT

public:
    explicit LogindSleep(const QDBusConnection& bus, QObject* parent = nullptr);

    /// Sleep waits for us now.
    bool holdsDelayLock() const { return m_lock.isValid(); }

signals:
    /// The computer is about to sleep. Sleep waits until the receivers have returned.
    void aboutToSleep();
    /// The computer is awake again.
    void woke();

private slots:
    void prepareForSleep(bool sleeping);

private:
    void takeDelayLock();

    QDBusConnection m_bus;
    QDBusServiceWatcher* m_watcher;
    QDBusUnixFileDescriptor m_lock;
    /// A lock asked for before sleep arrives after it: it is let go at once.
    bool m_sleeping = false;
};
