#include "HttpGet.h"

#include "Platform/Scheduler.h"

#include <memory>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

namespace HttpGet {

bool isHttp(const QUrl& address)
{
    return address.isValid() && (address.scheme() == QLatin1String("http") ||
                                 address.scheme() == QLatin1String("https"));
}

void get(QNetworkAccessManager& network, Scheduler& scheduler, const QUrl& address,
         const Options& options, const QObject* context, std::function<void(Result)> completion)
{
    QNetworkRequest request(address);
    if (!options.accept.isEmpty()) {
        request.setRawHeader("Accept", options.accept);
    }
    if (!options.userAgent.isEmpty()) {
        request.setHeader(QNetworkRequest::UserAgentHeader, options.userAgent);
    }
    if (options.preferCache) {
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                             QNetworkRequest::PreferCache);
    }
    QPointer<QNetworkReply> reply = network.get(request);
    // Set when the exchange is cut short, so that the reply's own error does not hide why.
    auto cutShort = std::make_shared<std::optional<Failure>>();
    auto abort = [reply, cutShort](Failure why) {
        if (reply && reply->isRunning()) {
            *cutShort = why;
            reply->abort();
        }
    };
    const qint64 maximumSize = options.maximumSize;
    QObject::connect(reply, &QNetworkReply::downloadProgress, context,
                     [abort, maximumSize](qint64 received, qint64 total) {
                         if (received > maximumSize || total > maximumSize) {
                             abort(TooLarge{});
                         }
                     });
    scheduler.postAfter(options.timeout, [abort] { abort(TimedOut{}); });
    QObject::connect(reply, &QNetworkReply::finished, context,
                     [reply, cutShort, maximumSize, completion = std::move(completion)] {
                         reply->deleteLater();
                         if (*cutShort) {
                             return completion(**cutShort);
                         }
                         // A server that answered says how; one that did not leaves the
                         // network's reason.
                         const QVariant status =
                             reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
                         if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
                             return completion(BadStatus{status.toInt()});
                         }
                         if (reply->error() != QNetworkReply::NoError) {
                             return completion(NetworkError{reply->errorString()});
                         }
                         QByteArray body = reply->read(maximumSize + 1);
                         if (body.size() > maximumSize) {
                             return completion(TooLarge{});
                         }
                         completion(std::move(body));
                     });
    // A reply whose context went first is not left behind. The context is half destroyed by
    // now and still connected: aborting emits `finished` at once, so the reply must stop
    // reaching it first.
    QObject::connect(context, &QObject::destroyed, reply, [reply, context] {
        if (reply) {
            QObject::disconnect(reply, nullptr, context, nullptr);
            reply->abort();
            reply->deleteLater();
        }
    });
}

} // namespace HttpGet
