#pragma once

#include <functional>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

/// An HTTP server on the loopback address that answers every request with one canned
/// response, or holds the connection open without answering.
class LoopbackHttpServer
{
public:
    struct Response
    {
        int status = 200;
        QByteArray body;
        /// Accept the request and never answer it.
        bool silent = false;
    };

    explicit LoopbackHttpServer(Response response)
        : m_response(std::move(response))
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

private:
    void answer(QTcpSocket* socket)
    {
        QByteArray& request = m_requests[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n") || m_response.silent) {
            return;
        }
        const QByteArray head = "HTTP/1.1 " + QByteArray::number(m_response.status) +
                                " Canned\r\nContent-Type: application/json\r\nContent-Length: " +
                                QByteArray::number(m_response.body.size()) +
                                "\r\nConnection: close\r\n\r\n";
        socket->write(head + m_response.body);
        socket->disconnectFromHost();
    }

    Response m_response;
    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_requests;
    int m_connections = 0;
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
