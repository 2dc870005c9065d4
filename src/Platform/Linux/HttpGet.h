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
/// is slow, sends too much or answers with an error status.
namespace HttpGet {

struct Options
{
    /// For the whole exchange, however slowly the bytes trickle in.
    std::chrono::milliseconds timeout{std::chrono::seconds(15)};
    qint64 maximumSize = 64 * 1024;
    QByteArray accept;
    /// Empty: Qt's own.
    QByteArray userAgent;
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
