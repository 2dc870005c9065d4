// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <utility>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

/// An HTTP server on the loopback address that answers every request with one canned
/// response, or one chosen by the request, or holds the connection open without answering, or
/// until told to answer.
class LoopbackHttpServer
{
public:
    struct Response
    {
        int status = 200;
        QByteArray body;
        /// Accept the request and never answer it.
        bool silent = false;
        /// Header lines besides the usual ones, each ending in "\r\n".
        QByteArray headers = {};
        /// Accept the request and answer it when `answerHeld` is called.
        bool held = false;
        QByteArray contentType = "application/json";
    };
    /// Chooses the response from the request's head (request line and headers).
    using Responder = std::function<Response(const QByteArray& head)>;

    explicit LoopbackHttpServer(Response response)
        : LoopbackHttpServer(Responder([response](const QByteArray&) { return response; }))
    {}

    explicit LoopbackHttpServer(Responder responder)
        : m_responder(std::move(responder))
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                ++m_connections;
                QObject::connect(socket, &QTcpSocket::readyRead, socket,
                                 [this, socket] { answer(socket); });
            }
        });
    }

    QUrl url(const QString& path = QStringLiteral("/config.json")) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }
    int connections() const { return m_connections; }
    /// Requests whose head has arrived, answered or not.
    int received() const { return m_received; }
    /// Answers the held requests, oldest first; how many there were.
    qsizetype answerHeld()
    {
        const auto held = std::exchange(m_held, {});
        for (const auto& [socket, response] : held) {
            if (socket) {
                send(socket, response);
            }
        }
        return held.size();
    }
    /// The heads of the requests answered so far, oldest first.
    QList<QByteArray> requests() const { return m_heads; }
    QByteArray lastRequestLine() const
    {
        return m_heads.isEmpty() ? QByteArray() : m_heads.constLast().split('\r').constFirst();
    }
    /// The value of header `name` (lower case) in the last request.
    QByteArray lastHeader(const QByteArray& name) const
    {
        for (const QByteArray& line : m_heads.value(m_heads.size() - 1).split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed().toLower() == name) {
                return line.mid(colon + 1).trimmed();
            }
        }
        return {};
    }

private:
    void answer(QTcpSocket* socket)
    {
        QByteArray& request = m_requests[socket];
        request += socket->readAll();
        const qsizetype end = request.indexOf("\r\n\r\n");
        if (end < 0) {
            return;
        }
        const QByteArray requestHead = request.left(end);
        ++m_received;
        const Response response = m_responder(requestHead);
        if (response.silent) {
            return;
        }
        m_heads.append(requestHead);
        request.clear();
        if (response.held) {
            m_held.append({QPointer(socket), response});
        } else {
            send(socket, response);
        }
    }

    static void send(QTcpSocket* socket, const Response& response)
    {
        const QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) +
                                " Canned\r\nContent-Type: " + response.contentType +
                                "\r\nContent-Length: " + QByteArray::number(response.body.size()) +
                                "\r\n" + response.headers + "Connection: close\r\n\r\n";
        socket->write(head + response.body);
        socket->disconnectFromHost();
    }

    Responder m_responder;
    QList<QByteArray> m_heads;
    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_requests;
    QList<std::pair<QPointer<QTcpSocket>, Response>> m_held;
    int m_connections = 0;
    int m_received = 0;
};

/// Runs the event loop until `done` holds; false if it never did within a long grace period,
/// which only a broken network stack takes.
inline bool processEventsUntil(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 30000) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}
