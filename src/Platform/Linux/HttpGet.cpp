// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HttpGet.h"

#include "Platform/Scheduler.h"

#include <memory>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

namespace HttpGet {

namespace {

// Longer contacts are no address a person would write; the header stays small.
constexpr qsizetype longestContact = 200;

QByteArray& contactAddress()
{
    static QByteArray contact;
    return contact;
}

} // namespace

QByteArray userAgent()
{
    QByteArray agent = QByteArrayLiteral("Wendlebrook/" WENDLEBROOK_VERSION);
    if (!contactAddress().isEmpty()) {
        agent += " (+" + contactAddress() + ')';
    }
    return agent;
}

bool setContact(const QString& contact)
{
    const QString text = contact.trimmed();
    QUrl address(text, QUrl::StrictMode);
    if (address.scheme().isEmpty() && text.contains(QLatin1Char('@'))) {
        address = QUrl(QStringLiteral("mailto:") + text, QUrl::StrictMode);
    }
    const bool web = isHttp(address) && !address.host().isEmpty();
    const bool mail = address.isValid() && address.scheme() == QLatin1String("mailto") &&
                      address.path().contains(QLatin1Char('@'));
    // Encoded, the address is printable ASCII without spaces; parentheses would end the
    // header's comment early.
    QByteArray encoded = address.toEncoded();
    encoded.replace('(', "%28").replace(')', "%29");
    if (!(web || mail) || encoded.size() > longestContact) {
        return false;
    }
    contactAddress() = encoded;
    return true;
}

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
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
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
    QObject::connect(
        reply, &QNetworkReply::finished, context,
        [reply, cutShort, maximumSize, completion = std::move(completion)] {
            reply->deleteLater();
            if (*cutShort) {
                return completion(**cutShort);
            }
            // A server that answered says how; one that did not leaves the
            // network's reason.
            const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
            if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
                return completion(BadStatus{status.toInt(), reply->rawHeader("Retry-After")});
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
