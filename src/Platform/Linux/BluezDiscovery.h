// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QObject>
#include <QString>
#include <QTimer>

/// Keeps an LE discovery running on one adapter while it is wanted: sets the filter and starts,
/// and starts again when the adapter stops by itself or a start fails. Asking again with the same
/// options sends nothing.
class BluezDiscovery final : public QObject
{
    Q_OBJECT

public:
    BluezDiscovery(const QDBusConnection& bus, const QString& owner, const QString& adapterPath,
                   QObject* parent = nullptr);
    /// Ends our session, if there is one, and waits for bluetoothd to hear it: the adapter is
    /// never left discovering because of a process that has gone.
    ~BluezDiscovery() override;

    /// Discovery is wanted from now on; `duplicateData` asks for every advertisement.
    void request(bool duplicateData);
    /// Discovery is no longer wanted: our session ends.
    void stop();
    /// Discovery is no longer wanted; bluetoothd has already ended it (the adapter went off,
    /// bluetoothd went away).
    void forget();
    bool isWanted() const { return m_wanted; }
    /// bluetoothd has started our session and not ended it: the adapter discovers for us.
    bool isActive() const { return m_session == Session::active; }
    /// The adapter's Discovering property changed.
    void discoveringChanged(bool discovering);

    /// How long a failed start waits before it is tried again.
    static constexpr int retryDelayMs = 2000;
    /// How long the last stop waits for bluetoothd when we go.
    static constexpr int finalStopTimeoutMs = 1000;

signals:
    /// The bus policy does not let this process discover.
    void accessDenied();
    /// `isActive` changed.
    void activeChanged(bool active);

private:
    enum class Session {
        none,
        starting,
        active,
    };

    void setSession(Session session);
    void start(bool stopFirst);
    void started(bool ok);
    /// Runs `next` with the answer, unless the attempt was overtaken or refused meanwhile.
    void whenAnswered(const QDBusPendingCall& call, quint64 attempt,
                      std::function<void(const QDBusPendingCall&)> next);
    /// True, having given up, when bluetoothd refused the call for the bus policy.
    bool refused(const QDBusPendingCall& reply);

    QDBusConnection m_bus;
    QString m_owner;
    QString m_adapterPath;
    bool m_wanted = false;
    bool m_duplicateData = false;
    Session m_session = Session::none;
    bool m_sessionDuplicateData = false;
    // Answers to an attempt that was overtaken are dropped.
    quint64 m_attempt = 0;
    QTimer m_retry;
};
