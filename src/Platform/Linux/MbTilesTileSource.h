// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/TileSource.h"

#include <chrono>

#include <QString>

struct sqlite3;

/// Tiles from an MBTiles file (SQLite, tiles stored bottom row first), opened read-only. The
/// file is outside input: its schema's views and functions are not trusted, a statement that
/// runs longer than its time is abandoned, and a file that needs that is no longer asked.
class MbTilesTileSource final : public TileSource
{
    Q_OBJECT

public:
    /// The longest the first look into the file may take (a large file without an index
    /// needs a while), and the longest a tile may take.
    static constexpr std::chrono::milliseconds openingTime{5000};
    static constexpr std::chrono::milliseconds tileTime{500};

    explicit MbTilesTileSource(const QString& path, QObject* parent = nullptr);
    ~MbTilesTileSource() override;

    void requestTile(int zoom, int x, int y) override;
    int maximumZoom() const override { return m_maximumZoom; }
    bool isAvailable() const override { return m_open; }
    /// Why the file could not be used; empty when it is open.
    QString error() const { return m_error; }

private:
    bool open(const QString& path);

    QString m_connection;
    QString m_error;
    sqlite3* m_handle = nullptr;
    int m_maximumZoom = 0;
    bool m_open = false;
};
