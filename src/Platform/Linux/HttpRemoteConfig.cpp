#include "HttpRemoteConfig.h"

#include "Platform/Scheduler.h"

#include <memory>

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

namespace {

bool isHttp(const QUrl& address)
{
    return address.isValid() && (address.scheme() == QLatin1String("http") ||
                                 address.scheme() == QLatin1String("https"));
}

} // namespace

HttpRemoteConfig::HttpRemoteConfig(QNetworkAccessManager& network, Scheduler& scheduler,
                                   Options options)
    : m_network(network)
    , m_scheduler(scheduler)
    , m_options(std::move(options))
{}

void HttpRemoteConfig::fetch(FetchCompletion completion)
{
    if (!isHttp(m_options.address)) {
        m_scheduler.post([completion = std::move(completion)] {
            completion(FetchStatus::failure,
                       QStringLiteral("No remote configuration address is set."));
        });
        return;
    }

    QNetworkRequest request(m_options.address);
    request.setRawHeader("Accept", "application/json");
    QPointer<QNetworkReply> reply = m_network.get(request);
    // Set when the fetch is cut short, so that the reply's own error does not hide why.
    auto abortReason = std::make_shared<QString>();
    auto abort = [reply, abortReason](const QString& reason) {
        if (reply && reply->isRunning()) {
            *abortReason = reason;
            reply->abort();
        }
    };

    const qint64 maximumSize = m_options.maximumSize;
    QObject::connect(reply, &QNetworkReply::downloadProgress, &m_context,
                     [abort, maximumSize](qint64 received, qint64 total) {
                         if (received > maximumSize || total > maximumSize) {
                             abort(QStringLiteral("The remote configuration is larger than %1 "
                                                  "bytes.")
                                       .arg(maximumSize));
                         }
                     });
    m_scheduler.postAfter(m_options.timeout, [abort] {
        abort(QStringLiteral("The remote configuration server did not answer in time."));
    });

    QObject::connect(
        reply, &QNetworkReply::finished, &m_context,
        [this, reply, abortReason, completion = std::move(completion)] {
            reply->deleteLater();
            const auto fail = [&completion](const QString& reason) {
                completion(FetchStatus::failure, reason);
            };
            if (!abortReason->isEmpty()) {
                return fail(*abortReason);
            }
            // A server that answered says how; one that did not leaves the network's reason.
            const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
            if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
                return fail(QStringLiteral("The remote configuration server answered with "
                                           "status %1.")
                                .arg(status.toInt()));
            }
            if (reply->error() != QNetworkReply::NoError) {
                return fail(reply->errorString());
            }
            const QByteArray body = reply->read(m_options.maximumSize + 1);
            if (body.size() > m_options.maximumSize) {
                return fail(QStringLiteral("The remote configuration is larger than %1 bytes.")
                                .arg(m_options.maximumSize));
            }
            QJsonParseError error{};
            const QJsonDocument document = QJsonDocument::fromJson(body, &error);
            if (!document.isObject()) {
                return fail(QStringLiteral("The remote configuration is not a JSON object."));
            }
            m_fetched = document.object();
            completion(FetchStatus::success, std::nullopt);
        });
}

void HttpRemoteConfig::activate(std::function<void()> completion)
{
    m_active = m_fetched;
    m_scheduler.post(std::move(completion));
}

QString HttpRemoteConfig::stringValue(const QString& key) const
{
    const QJsonValue value = m_active.value(key);
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    default:
        return {};
    }
}
