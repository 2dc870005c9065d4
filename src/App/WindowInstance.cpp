// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowInstance.h"

#include "Platform/Logging.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

namespace {

QString socketPath(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("window.socket"));
}

QString lockPath(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("window.lock"));
}

/// A start that finds the lock held tries to hand over again after this pause: the holder may
/// still be starting, or was just ending.
constexpr std::chrono::milliseconds retryPause{100};

/// The lock file, opened and locked for this process, or -1 with `errno` set; EWOULDBLOCK when
/// another process holds it. Never follows a link another user may have put in its place.
int takeLock(const QString& folder)
{
    const QByteArray path = QFile::encodeName(lockPath(folder));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        return -1;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

int remainingMs(const QDeadlineTimer& deadline)
{
    return int(std::max<qint64>(deadline.remainingTime(), 0));
}

} // namespace

WindowInstance::Start WindowInstance::start(const QString& folder, const Request& request,
                                            std::chrono::milliseconds deadline)
{
    const QDeadlineTimer until(deadline);
    for (;;) {
        const int fd = takeLock(folder);
        if (fd >= 0) {
            return std::unique_ptr<WindowInstance>(new WindowInstance(folder, fd));
        }
        if (errno != EWOULDBLOCK) {
            return CannotLock{qt_error_string(errno)};
        }
        if (handOver(folder, request, std::chrono::milliseconds(remainingMs(until)))) {
            return HandedOver{};
        }
        if (until.hasExpired()) {
            return Unanswered{};
        }
        QThread::msleep(ulong(std::min<qint64>(retryPause.count(), remainingMs(until))));
    }
}

bool WindowInstance::handOver(const QString& folder, const Request& request,
                              std::chrono::milliseconds deadline)
{
    // One deadline for all of it: a listener that trickles a byte at a time holds no one up.
    const QDeadlineTimer until(deadline);
    QLocalSocket socket;
    socket.connectToServer(socketPath(folder));
    if (!socket.waitForConnected(remainingMs(until))) {
        return false;
    }
    socket.write(request.encode());
    if (!socket.waitForBytesWritten(remainingMs(until))) {
        return false;
    }
    // The answer says the window took it, not merely that someone listened.
    while (!socket.canReadLine()) {
        if (until.hasExpired() || socket.bytesAvailable() > longestLine ||
            !socket.waitForReadyRead(remainingMs(until))) {
            return false;
        }
    }
    return socket.readLine(longestLine).trimmed() == "ok";
}

WindowInstance::WindowInstance(const QString& folder, int lockFd)
    : m_lockFd(lockFd)
{
    // Only the user can enter the data folder, so the socket is theirs alone.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    const QString path = socketPath(folder);
    // Whoever held the lock before is gone: a socket left behind is theirs, and no one listens.
    QLocalServer::removeServer(path);
    if (!m_server.listen(path)) {
        // A socket's path has room for about a hundred bytes: a deep data folder has none.
        qCWarning(lcWindow,
                  "Later starts cannot hand over to this window, which cannot listen on %s: %s",
                  qUtf8Printable(path), qUtf8Printable(m_server.errorString()));
    }
    connect(&m_server, &QLocalServer::newConnection, this, &WindowInstance::answer);
}

WindowInstance::~WindowInstance()
{
    // The socket goes while the lock is still held, so that no later window loses its own.
    m_server.close();
    ::close(m_lockFd);
}

void WindowInstance::answer()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        // Each connection is a child of the server until it is deleted, this one included.
        if (m_server.findChildren<QLocalSocket*>(Qt::FindDirectChildrenOnly).size() >
            mostConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // However slowly it writes, a connection has this long to say what it wants.
        QTimer::singleShot(connectionDeadline, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > longestLine) {
                    socket->abort();
                    socket->deleteLater();
                }
                return;
            }
            const std::optional<Request> request =
                WindowRequest::decode(socket->readLine(longestLine + 1));
            if (request) {
                socket->write("ok\n");
                emit requested(*request);
            }
            socket->disconnectFromServer();
        });
    }
}
