// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "App/WindowRequest.h"

#include <chrono>
#include <memory>
#include <optional>
#include <variant>

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QUuid>

/// One window for each data folder. The window holds `window.lock` in that folder (`flock`) for
/// as long as it runs, and listens on `window.socket` beside it, which only its user can enter; a
/// start that cannot take the lock hands what it was asked to show to the window and ends,
/// instead of running a second radio pipeline beside it. Only the holder of the lock removes the
/// socket.
class WindowInstance : public QObject
{
    Q_OBJECT

public:
    using Request = WindowRequest;

    /// How long a start tries, in all, to hand over to a window that holds the lock: long enough
    /// for a window that is still starting to listen.
    static constexpr std::chrono::milliseconds handOverDeadline{10000};
    /// A connection to the window is dropped after this long, or at a line longer than
    /// `longestLine`; at most `mostConnections` are served at once.
    static constexpr std::chrono::milliseconds connectionDeadline{2000};
    static constexpr qint64 longestLine = WindowRequest::longestLine;
    static constexpr int mostConnections = 8;

    /// The window already running on the folder took the request.
    struct HandedOver
    {};
    /// A window holds the folder's lock but did not take the request before the deadline (it
    /// hangs, or was stopped): no second window starts.
    struct Unanswered
    {};
    /// The lock cannot be made or taken; the reason, from the system.
    struct CannotLock
    {
        QString reason;
    };
    using Start = std::variant<std::unique_ptr<WindowInstance>, HandedOver, Unanswered, CannotLock>;

    /// Decides who shows `request` on `folder`, which must exist: this start, which then holds
    /// the lock and listens (the instance), or the window that holds it. While the holder does
    /// not answer, tries again until `deadline` has passed since the call.
    static Start start(const QString& folder, const Request& request,
                       std::chrono::milliseconds deadline = handOverDeadline);

    /// Whether a window listens on `folder` and took `request`, within `deadline` in all, however
    /// slowly it answers.
    static bool handOver(const QString& folder, const Request& request,
                         std::chrono::milliseconds deadline);

    ~WindowInstance() override;

    bool isListening() const { return m_server.isListening(); }

signals:
    void requested(const WindowInstance::Request& request);

private:
    WindowInstance(const QString& folder, int lockFd);
    void answer();

    // Released after the server has closed and removed its socket.
    int m_lockFd = -1;
    QLocalServer m_server;
};
