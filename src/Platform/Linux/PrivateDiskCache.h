// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QNetworkDiskCache>

/// The network's disk cache, its folders and files for their owner alone (0700, 0600): the map
/// tiles it keeps show where the user has been. What an earlier run left looser is narrowed.
class PrivateDiskCache final : public QNetworkDiskCache
{
public:
    PrivateDiskCache(const QString& folder, QObject* parent = nullptr);

    QIODevice* prepare(const QNetworkCacheMetaData& metaData) override;
    void insert(QIODevice* device) override;
};
