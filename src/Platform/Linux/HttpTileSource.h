// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/TileSource.h"

#include <QString>

class QNetworkAccessManager;
class Scheduler;

/// Tiles from a web tile server, by an address template with {z}, {x} and {y}. Every request
/// is kept in the network's disk cache, as public tile servers ask.
class HttpTileSource final : public TileSource
{
    Q_OBJECT

public:
    struct Options
    {
        /// "https://tile.example.org/{z}/{x}/{y}.png"
        QString addressTemplate;
        int maximumZoom = 19;
    };

    /// `network` should have a disk cache.
    HttpTileSource(QNetworkAccessManager& network, Scheduler& scheduler, Options options,
                   QObject* parent = nullptr);

    void requestTile(int zoom, int x, int y) override;
    int maximumZoom() const override { return m_options.maximumZoom; }
    bool isAvailable() const override;

    /// The address of one tile; invalid when the template makes no http or https address.
    QUrl tileAddress(int zoom, int x, int y) const;

private:
    void setFailuresInARow(int failures);

    QNetworkAccessManager& m_network;
    Scheduler& m_scheduler;
    Options m_options;
    int m_failuresInARow = 0;
};
