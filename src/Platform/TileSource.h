// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QObject>

/// Where a map's square tiles come from, addressed as web maps do (zoom, column x, row y from
/// the north-west corner). Answers arrive by signal on the main thread, possibly before
/// `requestTile` returns.
class TileSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Asks for one tile; `tileLoaded` or `tileFailed` answers.
    virtual void requestTile(int zoom, int x, int y) = 0;
    /// The deepest zoom the source has tiles for; deeper views enlarge these.
    virtual int maximumZoom() const = 0;
    /// False while the source cannot give any tile at all (no file, nothing reachable).
    virtual bool isAvailable() const = 0;

signals:
    void tileLoaded(int zoom, int x, int y, const QImage& image);
    void tileFailed(int zoom, int x, int y);
    void availableChanged();
};
