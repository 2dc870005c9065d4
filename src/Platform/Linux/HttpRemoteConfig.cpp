// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HttpRemoteConfig.h"

#include "HttpGet.h"
#include "Platform/Scheduler.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

namespace {

// Fetches a JSON object over HTTP and serves its members as strings. `fetch` puts a parsed object
// in `m_fetched`, `activate` copies that to `m_active`, and `stringValue` reads only `m_active`,
// so new values stay unseen until they are activated. A failed fetch leaves both objects as they
// were and hands its completion a text made from the failure.
QString reason(const HttpGet::Failure& failure, qint64 maximumSize)
{
    struct Text
    {
        qint64 maximumSize;
        QString operator()(HttpGet::TimedOut) const
        {
            return QStringLiteral("The remote configuration server did not answer in time.");
        }
        QString operator()(HttpGet::TooLarge) const
        {
            return QStringLiteral("The remote configuration is larger than %1 bytes.")
                .arg(maximumSize);
        }
        QString operator()(const HttpGet::BadStatus& bad) const
        {
            return QStringLiteral("The remote configuration server answered with status %1.")
                .arg(bad.status);
        }
        QString operator()(const HttpGet::NetworkError& error) const { return error.reason; }
    };
    // The overload is chosen by the type the variant holds, so a new kind of `Failure` does not
    // compile until `Text` has a case for it.
    return std::visit(Text{maximumSize}, failure);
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
    if (!HttpGet::isHttp(m_options.address)) {
        // Posted instead of called, so that the completion does not run inside `fetch` in this
        // case either.
        m_scheduler.post([completion = std::move(completion)] {
            completion(FetchStatus::failure,
                       QStringLiteral("No remote configuration address is set."));
        });
        return;
    }
    HttpGet::Options options;
    options.timeout = m_options.timeout;
    options.maximumSize = m_options.maximumSize;
    options.accept = "application/json";
    HttpGet::get(
        m_network, m_scheduler, m_options.address, options, &m_context,
        [this, completion = std::move(completion)](HttpGet::Result result) {
            if (const auto* failure = std::get_if<HttpGet::Failure>(&result)) {
                return completion(FetchStatus::failure, reason(*failure, m_options.maximumSize));
            }
            const QJsonDocument document = QJsonDocument::fromJson(std::get<QByteArray>(result));
            // Text that is not JSON gives a null document and is refused here, as is an array such
            // as [1,2]. An empty object passes.
            if (!document.isObject()) {
                return completion(FetchStatus::failure,
                                  QStringLiteral("The remote configuration is not a JSON object."));
            }
            // Replaces the earlier object as a whole: a key the server no longer sends is gone
            // after the next `activate`.
            m_fetched = document.object();
            completion(FetchStatus::success, std::nullopt);
        });
}

void HttpRemoteConfig::activate(std::function<void()> completion)
{
    // The values change at once and only the completion comes later. Before any successful fetch
    // this copies an empty object.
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
        // The shortest digits that read back as the same number: 0.1 gives "0.1", not a long row
        // of decimals.
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    // A JSON null and a key that is not there both end here, as a null string.
    default:
        return {};
    }
}
