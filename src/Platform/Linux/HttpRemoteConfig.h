// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/RemoteConfig.h"

#include <chrono>

#include <QJsonObject>
#include <QObject>
#include <QUrl>

class QNetworkAccessManager;
class Scheduler;

/// Remote values as one JSON object fetched over HTTP. A fetch fails, instead of hanging or
/// taking whatever comes, when the server is slow, sends too much or sends something else.
class HttpRemoteConfig final : public RemoteConfig
{
public:
    struct Options
    {
        /// http or https; anything else fails the fetch.
        QUrl address;
        /// For the whole exchange, however slowly the bytes trickle in.
        std::chrono::milliseconds timeout{std::chrono::seconds(15)};
        qint64 maximumSize = 64 * 1024;
    };

    /// `scheduler` times the fetches out and delivers the completions.
    HttpRemoteConfig(QNetworkAccessManager& network, Scheduler& scheduler, Options options);

    void fetch(FetchCompletion completion) override;
    void activate(std::function<void()> completion) override;
    QString stringValue(const QString& key) const override;

private:
    QNetworkAccessManager& m_network;
    Scheduler& m_scheduler;
    Options m_options;
    QJsonObject m_fetched;
    QJsonObject m_active;
    // Replies in flight report to the config only while it exists.
    QObject m_context;
};
