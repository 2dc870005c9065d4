#pragma once

#include "Platform/TileSource.h"

#include <QString>

/// Tiles from an MBTiles file (SQLite, tiles stored bottom row first), opened read-only.
class MbTilesTileSource final : public TileSource
{
    Q_OBJECT

public:
    explicit MbTilesTileSource(const QString& path, QObject* parent = nullptr);
    ~MbTilesTileSource() override;

    void requestTile(int zoom, int x, int y) override;
    int maximumZoom() const override { return m_maximumZoom; }
    bool isAvailable() const override { return m_open; }
    /// Why the file could not be used; empty when it is open.
    QString error() const { return m_error; }

private:
    QString m_connection;
    QString m_error;
    int m_maximumZoom = 0;
    bool m_open = false;
};
