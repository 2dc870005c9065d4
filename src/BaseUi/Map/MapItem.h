// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Models/Location.h"
#include "Platform/TileSource.h"

#include <QCache>
#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QSet>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

/// Names the tile source port in QML, so that map views can declare a property of its type; the
/// port itself stays free of QML.
struct TileSourceForeign
{
    Q_GADGET
    QML_FOREIGN(TileSource)
    QML_NAMED_ELEMENT(TileSource)
    QML_UNCREATABLE("Tile sources are made at launch.")
};

/// A slippy map: square Web Mercator tiles from a tile source under the items placed on it
/// (`MapMarker`s), moved by panning and zooming, re-centred on a region with or without
/// animation, with the length of a scale bar that fits the current zoom. Without a source, or
/// while it gives nothing, the plain background shows.
class MapItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TileSource* tileSource READ tileSource WRITE setTileSource NOTIFY tileSourceChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY
                   backgroundColorChanged)
    /// The scale bar in feet and miles instead of metres and kilometres.
    Q_PROPERTY(bool feet READ feet WRITE setFeet NOTIFY viewChanged)
    Q_PROPERTY(double centerLatitude READ centerLatitude NOTIFY viewChanged)
    Q_PROPERTY(double centerLongitude READ centerLongitude NOTIFY viewChanged)
    Q_PROPERTY(double zoomLevel READ zoomLevel NOTIFY viewChanged)
    Q_PROPERTY(bool tilesAvailable READ tilesAvailable NOTIFY tilesAvailableChanged)
    Q_PROPERTY(qreal scaleBarWidth READ scaleBarWidth NOTIFY viewChanged)
    Q_PROPERTY(QString scaleBarText READ scaleBarText NOTIFY viewChanged)

public:
    /// The longest the scale bar gets, in points.
    static constexpr qreal scaleBarMaximumWidth = 100;
    static constexpr int animationMilliseconds = 350;
    /// The most memory the decoded tiles kept for drawing may take: several screens' worth of
    /// tiles, whatever their size.
    static constexpr qsizetype tileCacheBytes = 32 * 1024 * 1024;
    /// How far one press of an arrow key moves the map, in points.
    static constexpr qreal keyPanStep = 64;

    explicit MapItem(QQuickItem* parent = nullptr);

    TileSource* tileSource() const { return m_source; }
    void setTileSource(TileSource* source);
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor& color);
    bool feet() const { return m_feet; }
    void setFeet(bool feet);

    Location center() const;
    double centerLatitude() const { return center().latitude; }
    double centerLongitude() const { return center().longitude; }
    double zoomLevel() const { return m_zoom; }
    bool tilesAvailable() const { return m_source && m_source->isAvailable(); }
    qreal scaleBarWidth() const;
    QString scaleBarText() const;

    /// Centres a region of `meters` by `meters` on the location, zoomed so that it fits whole.
    /// Before the item has a size, the region is shown once it has one.
    Q_INVOKABLE void showRegion(double latitude, double longitude, double meters, bool animated);
    /// Moves the map with a finger that moved by (dx, dy) points.
    Q_INVOKABLE void pan(qreal dx, qreal dy);
    /// Zooms by `factor`, keeping the place under `point` where it is.
    Q_INVOKABLE void zoomAround(qreal factor, QPointF point);
    /// Where the location is drawn in this item's coordinates.
    Q_INVOKABLE QPointF pointOf(double latitude, double longitude) const;

    void paint(QPainter* painter) override;

signals:
    void tileSourceChanged();
    void backgroundColorChanged();
    /// The centre, the zoom or the size changed: everything placed on the map moves.
    void viewChanged();
    void tilesAvailableChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    /// The arrow keys move the view towards their side, as a drag the other way would.
    void keyPressEvent(QKeyEvent* event) override;
    void updatePolish() override;

private:
    /// The zoom of the tiles drawn for the current zoom.
    int tileZoom() const;
    /// Sets the view, in world coordinates of a world one unit wide.
    void setView(QPointF center, double zoom);
    void tileLoaded(int zoom, int x, int y, const QImage& image);
    void tileFailed(int zoom, int x, int y);
    /// Draws the tile or, while it is missing, the part of a coarser one that covers it.
    void drawTile(QPainter* painter, int zoom, int x, int y, const QRectF& target);

    QPointer<TileSource> m_source;
    QColor m_backgroundColor = Qt::lightGray;
    bool m_feet = false;
    QPointF m_center{0.5, 0.5};
    double m_zoom = 2;
    struct Region
    {
        Location center;
        double meters;
    };
    std::optional<Region> m_waitingRegion;
    QVariantAnimation m_animation;
    /// Charged by the bytes of each image.
    QCache<quint64, QImage> m_tiles{tileCacheBytes};
    QSet<quint64> m_pending;
    QSet<quint64> m_failed;
};
