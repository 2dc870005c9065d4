// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QUuid>

/// One window for each data folder. The first window listens on a socket in that folder, which
/// only its user can enter; a window started while it runs (a tap on the watcher's alert, the
/// launcher again) hands what it was asked to show to the first one and ends, instead of
/// running a second radio pipeline beside it.
class WindowInstance : public QObject
{
    Q_OBJECT

public:
    /// What a later start asks the running window for: to come forward, on the map of a device.
    struct Request
    {
        std::optional<QUuid> mapDevice;
    };

    /// Whether a window already runs on `folder` and took `request`. Waits for its answer at
    /// most `timeoutMs`; a socket left by a window that ended is no window.
    static bool handOver(const QString& folder, const Request& request, int timeoutMs = 2000);

    /// Listens for later starts on `folder`, which must exist.
    explicit WindowInstance(const QString& folder);

    bool isListening() const { return m_server.isListening(); }

signals:
    void requested(const WindowInstance::Request& request);

private:
    void answer();

    QLocalServer m_server;
};
