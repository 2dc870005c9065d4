// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowInstance.h"

#include "Platform/Logging.h"

#include <QDir>
#include <QLocalSocket>

namespace {

QString socketPath(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("window.socket"));
}

/// A request is one short line: "show", or "map" and a device's identifier.
constexpr qint64 longestLine = 64;

QByteArray encode(const WindowInstance::Request& request)
{
    if (request.mapDevice) {
        return "map " + request.mapDevice->toByteArray(QUuid::WithoutBraces) + '\n';
    }
    return "show\n";
}

/// None for a line that is no request: whatever comes in is read as hostile.
std::optional<WindowInstance::Request> decode(const QByteArray& line)
{
    const QByteArray text = line.trimmed();
    if (text == "show") {
        return WindowInstance::Request{};
    }
    if (text.startsWith("map ")) {
        const QUuid device = QUuid::fromString(QLatin1String(text.mid(4)));
        if (!device.isNull()) {
            return WindowInstance::Request{device};
        }
    }
    return std::nullopt;
}

} // namespace

bool WindowInstance::handOver(const QString& folder, const Request& request, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath(folder));
    if (!socket.waitForConnected(timeoutMs)) {
        return false;
    }
    socket.write(encode(request));
    if (!socket.waitForBytesWritten(timeoutMs)) {
        return false;
    }
    // The answer says the window took it, not merely that someone listened.
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeoutMs)) {
            return false;
        }
    }
    return socket.readLine(longestLine).trimmed() == "ok";
}

WindowInstance::WindowInstance(const QString& folder)
{
    // Only the user can enter the data folder, so the socket is theirs alone.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    const QString path = socketPath(folder);
    if (!m_server.listen(path)) {
        // Left by a window that ended without closing it: handOver found no one there.
        QLocalServer::removeServer(path);
        if (!m_server.listen(path)) {
            // A socket's path has room for about a hundred bytes: a deep data folder has none.
            qCWarning(lcWindow,
                      "Later starts cannot hand over to this window, which cannot listen on %s: %s",
                      qUtf8Printable(path), qUtf8Printable(m_server.errorString()));
        }
    }
    connect(&m_server, &QLocalServer::newConnection, this, &WindowInstance::answer);
}

void WindowInstance::answer()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > longestLine) {
                    socket->abort();
                }
                return;
            }
            const std::optional<Request> request = decode(socket->readLine(longestLine + 1));
            if (request) {
                socket->write("ok\n");
                emit requested(*request);
            }
            socket->disconnectFromServer();
        });
    }
}
