// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <variant>

#include <QByteArray>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QObject;
class Scheduler;

/// One bounded HTTP GET: it fails, instead of hanging or taking whatever comes, when the server
/// is slow, sends too much or answers with an error status. Every request names the application
/// and where its operators can be reached, as public services ask.
namespace HttpGet {

/// "Wendlebrook/<version> (+<contact>)", sent with every request.
QByteArray userAgent();
/// Sets the contact of the user agent, an http(s) or mailto address (an e-mail address becomes a
/// mailto one). Anything else is refused, and the contact stays as it was: none at first.
bool setContact(const QString& contact);

struct Options
{
    /// For the whole exchange, however slowly the bytes trickle in.
    std::chrono::milliseconds timeout{std::chrono::seconds(15)};
    qint64 maximumSize = 64 * 1024;
    QByteArray accept;
    /// Answer from the network's disk cache, if it has one, without asking the server again.
    bool preferCache = false;
};

struct TimedOut
{};
struct TooLarge
{};
/// The server answered outside 2xx.
struct BadStatus
{
    int status = 0;
    /// The answer's Retry-After header, as sent; empty when there was none.
    QByteArray retryAfter;
};
/// No answer: the network's reason.
struct NetworkError
{
    QString reason;
};
using Failure = std::variant<TimedOut, TooLarge, BadStatus, NetworkError>;
using Result = std::variant<QByteArray, Failure>;

/// Whether `address` is http or https.
bool isHttp(const QUrl& address);

/// Fetches `address`; `completion` runs once, later, on the main thread, unless `context` goes
/// first. `scheduler` times the exchange out.
void get(QNetworkAccessManager& network, Scheduler& scheduler, const QUrl& address,
         const Options& options, const QObject* context, std::function<void(Result)> completion);

} // namespace HttpGet
