// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MapItem.h"

#include "MapGeometry.h"

#include <algorithm>
#include <cmath>

#include <QKeyEvent>
#include <QPainter>

namespace {

// Draws a tiled map and moves the view over it. The view is a centre in a world one unit wide plus
// a zoom; gestures, arrow keys, regions and animation steps go through setView, which normalises
// the centre, signals the change and schedules a polish and a repaint. Polishing asks the source
// for visible tiles that are not cached, pending or failed; the answers arrive in tileLoaded and
// tileFailed, and paint draws from the cache. One key, packed from zoom, column and row, names a
// tile in all three sets.
quint64 tileKey(int zoom, int x, int y)
{
    // Zoom sits above bit 56, x in bits 28 to 55 and y in the low 28. Widening to 64 bits has to
    // come before the shift, or the high bits of x would be lost.
    return (quint64(zoom) << 56) | (quint64(quint32(x) & 0xFFFFFFF) << 28) |
           quint64(quint32(y) & 0xFFFFFFF);
}

/// The world, one unit wide, at zoom 0.
constexpr double unitZoom = -8; // 256 = 2^8

QPointF unitPoint(const Location& location)
{
    return MapGeometry::worldPoint(location, unitZoom);
}

// How many coarser zooms a missing tile looks through for a stand-in.
constexpr int standInLevels = 6;

} // namespace

MapItem::MapItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setFlag(ItemHasContents);
    // Opaque painting promises that every pixel gets filled; paint keeps that by filling the
    // background first.
    setOpaquePainting(true);
    m_animation.setDuration(animationMilliseconds);
    m_animation.setEasingCurve(QEasingCurve::InOutCubic);
}

void MapItem::setTileSource(TileSource* source)
{
    if (source == m_source) {
        return;
    }
    if (m_source) {
        // A late answer from the old source must not land in the cache of the new one.
        disconnect(m_source, nullptr, this, nullptr);
    }
    m_source = source;
    // Keys do not say which source a tile came from, so all three sets go: an old pending or
    // failed key would stop the new source from being asked.
    m_tiles.clear();
    m_pending.clear();
    m_failed.clear();
    if (source) {
        connect(source, &TileSource::tileLoaded, this, &MapItem::tileLoaded);
        connect(source, &TileSource::tileFailed, this, &MapItem::tileFailed);
        connect(source, &TileSource::availableChanged, this, [this] {
            // A source that comes back is asked again for what it did not give.
            m_failed.clear();
            polish();
            emit tilesAvailableChanged();
        });
    }
    emit tileSourceChanged();
    emit tilesAvailableChanged();
    polish();
    update();
}

void MapItem::setBackgroundColor(const QColor& color)
{
    if (color != m_backgroundColor) {
        m_backgroundColor = color;
        emit backgroundColorChanged();
        update();
    }
}

void MapItem::setFeet(bool feet)
{
    if (feet != m_feet) {
        m_feet = feet;
        // The scale bar's properties notify through viewChanged. The bar is not painted here, so
        // no repaint is needed.
        emit viewChanged();
    }
}

Location MapItem::center() const
{
    return MapGeometry::location(m_center, unitZoom);
}

qreal MapItem::scaleBarWidth() const
{
    // Ground length per point varies with latitude in this projection, so the bar holds for the
    // centre of the view.
    return MapGeometry::scaleBar(MapGeometry::metersPerPoint(centerLatitude(), m_zoom),
                                 scaleBarMaximumWidth, m_feet)
        .points;
}

QString MapItem::scaleBarText() const
{
    return MapGeometry::scaleBar(MapGeometry::metersPerPoint(centerLatitude(), m_zoom),
                                 scaleBarMaximumWidth, m_feet)
        .text;
}

void MapItem::showRegion(double latitude, double longitude, double meters, bool animated)
{
    const Location target{latitude, longitude};
    if (size().isEmpty()) {
        // No zoom can be fitted to an empty view. Only the latest request is kept, and
        // geometryChange shows it without animation.
        m_waitingRegion = Region{target, meters};
        return;
    }
    m_waitingRegion.reset();
    const double zoom = MapGeometry::zoomToFit(target, meters, meters, size());
    QPointF to = unitPoint(target);
    m_animation.stop();
    // Each animated call connects a new lambda; an old one left connected would pull the view
    // towards its own target as well.
    m_animation.disconnect(this);
    if (!animated) {
        setView(to, zoom);
        return;
    }
    // The short way round across the date line.
    const QPointF from = m_center;
    // From x 0.95 to 0.05 the difference of -0.9 becomes 0.1, so the target is 1.05, which setView
    // wraps back to 0.05.
    to.setX(from.x() + std::remainder(to.x() - from.x(), 1.0));
    const double fromZoom = m_zoom;
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    connect(&m_animation, &QVariantAnimation::valueChanged, this,
            [this, from, to, fromZoom, zoom](const QVariant& value) {
                const double t = value.toDouble();
                setView(from + (to - from) * t, fromZoom + (zoom - fromZoom) * t);
            });
    m_animation.start();
}

void MapItem::pan(qreal dx, qreal dy)
{
    m_animation.stop();
    const double world = std::exp2(m_zoom) * MapGeometry::tileSize;
    // The centre moves against the finger so that the map follows it: at zoom 2 the world is 1024
    // points wide, and a dx of 64 lowers the centre's x by 0.0625.
    setView(m_center - QPointF(dx, dy) / world, m_zoom);
}

void MapItem::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        pan(keyPanStep, 0);
        break;
    case Qt::Key_Right:
        pan(-keyPanStep, 0);
        break;
    case Qt::Key_Up:
        pan(0, keyPanStep);
        break;
    case Qt::Key_Down:
        pan(0, -keyPanStep);
        break;
    default:
        // The base class leaves the event ignored, so that other keys can travel on to parent
        // items.
        QQuickPaintedItem::keyPressEvent(event);
        return;
    }
    event->accept();
}

void MapItem::zoomAround(qreal factor, QPointF point)
{
    // Written as a negation so that NaN is turned away too; log2 needs a positive factor.
    if (!(factor > 0)) {
        return;
    }
    m_animation.stop();
    const double zoom =
        std::clamp(m_zoom + std::log2(factor), MapGeometry::minimumZoom, MapGeometry::maximumZoom);
    const QPointF offset = point - QPointF(width() / 2, height() / 2);
    const double before = std::exp2(m_zoom) * MapGeometry::tileSize;
    const double after = std::exp2(zoom) * MapGeometry::tileSize;
    // The place under the point is found at the old scale, then the centre is set so that it has
    // the same offset at the new one. At zoom 2 with factor 2, a point 256 right of the middle is
    // 0.25 away before and 0.125 after, so the centre moves right by 0.125.
    const QPointF place = m_center + offset / before;
    setView(place - offset / after, zoom);
}

QPointF MapItem::pointOf(double latitude, double longitude) const
{
    const double world = std::exp2(m_zoom) * MapGeometry::tileSize;
    QPointF delta = unitPoint({latitude, longitude}) - m_center;
    // The copy of the world nearest the centre.
    delta.setX(std::remainder(delta.x(), 1.0));
    return QPointF(width() / 2, height() / 2) + delta * world;
}

void MapItem::setView(QPointF center, double zoom)
{
    // East and west wrap, so -0.1 becomes 0.9, while north and south stop at the edge of the
    // world. Comparing after this means that pushing against that edge signals nothing.
    center.setX(center.x() - std::floor(center.x()));
    center.setY(std::clamp(center.y(), 0.0, 1.0));
    if (center == m_center && zoom == m_zoom) {
        return;
    }
    m_center = center;
    m_zoom = zoom;
    emit viewChanged();
    polish();
    update();
}

void MapItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() == oldGeometry.size()) {
        return;
    }
    // The item already has its new size here, so showRegion does not put the region off again.
    if (m_waitingRegion && !newGeometry.isEmpty()) {
        const Region region = *m_waitingRegion;
        showRegion(region.center.latitude, region.center.longitude, region.meters, false);
    }
    // Sent even if showRegion has just signalled: pointOf measures from the middle of the item, so
    // a new size moves markers although centre and zoom stay.
    emit viewChanged();
    polish();
}

int MapItem::tileZoom() const
{
    const int deepest = m_source ? m_source->maximumZoom() : 0;
    // Tiles come from the nearest whole zoom, 12 for 12.4 and 13 for 12.6, but no deeper than the
    // source goes. The inner max keeps the clamp's bounds in order if the source reports a
    // negative zoom.
    return std::clamp(static_cast<int>(std::lround(m_zoom)), 0, std::max(deepest, 0));
}

namespace {

/// The tiles at `zoom` that cover a view of `size` around `center`, and where each is drawn.
template <typename Visit>
void forEachVisibleTile(QPointF center, double viewZoom, int zoom, const QSizeF& size, Visit visit)
{
    // Makes up for the gap between view and tiles: a view at zoom 15 over tiles of zoom 13 draws
    // each one 1024 points wide.
    const double scale = std::exp2(viewZoom - zoom);
    const double tile = MapGeometry::tileSize * scale;
    const double count = std::exp2(zoom);
    const QPointF topLeft = center * count * MapGeometry::tileSize * scale -
                            QPointF(size.width() / 2, size.height() / 2);
    const int firstX = static_cast<int>(std::floor(topLeft.x() / tile));
    const int firstY = std::max(0, static_cast<int>(std::floor(topLeft.y() / tile)));
    const int lastX = static_cast<int>(std::floor((topLeft.x() + size.width()) / tile));
    const int lastY = std::min(static_cast<int>(count) - 1,
                               static_cast<int>(std::floor((topLeft.y() + size.height()) / tile)));
    const int columns = static_cast<int>(count);
    for (int y = firstY; y <= lastY; ++y) {
        for (int x = firstX; x <= lastX; ++x) {
            // The remainder of a negative number is negative in C++, hence the added columns: at
            // zoom 2, column -1 becomes 3. The rectangle keeps the unwrapped x, so each copy of
            // the world lands in its own place.
            const int wrapped = ((x % columns) + columns) % columns;
            visit(wrapped, y, QRectF(x * tile - topLeft.x(), y * tile - topLeft.y(), tile, tile));
        }
    }
}

} // namespace

void MapItem::updatePolish()
{
    if (!m_source || size().isEmpty()) {
        return;
    }
    const int zoom = tileZoom();
    QList<std::pair<int, int>> wanted;
    forEachVisibleTile(m_center, m_zoom, zoom, size(), [&](int x, int y, const QRectF&) {
        const quint64 key = tileKey(zoom, x, y);
        if (!m_tiles.contains(key) && !m_pending.contains(key) && !m_failed.contains(key)) {
            // Marking at once also keeps a tile from being asked for twice when the view shows
            // several copies of the world.
            m_pending.insert(key);
            wanted.append({x, y});
        }
    });
    // A source may answer at once; the keys are all marked first.
    for (const auto& [x, y] : wanted) {
        if (m_source) {
            m_source->requestTile(zoom, x, y);
        }
    }
}

void MapItem::tileLoaded(int zoom, int x, int y, const QImage& image)
{
    const quint64 key = tileKey(zoom, x, y);
    m_pending.remove(key);
    // The cache owns the image and drops the least recently used ones beyond its budget; at 256 by
    // 256 pixels of 4 bytes, 128 tiles fit. A dropped tile is asked for again by a later polish
    // that finds it in view.
    m_tiles.insert(key, new QImage(image), image.sizeInBytes());
    update();
}

void MapItem::tileFailed(int zoom, int x, int y)
{
    const quint64 key = tileKey(zoom, x, y);
    m_pending.remove(key);
    // Keeps later polishes from asking again until the source changes or signals its availability.
    m_failed.insert(key);
}

void MapItem::drawTile(QPainter* painter, int zoom, int x, int y, const QRectF& target)
{
    for (int up = 0; up <= standInLevels && up <= zoom; ++up) {
        // Each step up halves column and row. If tile (5, 6) is missing, its parent (2, 3) is
        // tried with parts 2; the remainders 1 and 0 pick its upper right quarter. If no level has
        // an image, the background stays.
        const QImage* image = m_tiles.object(tileKey(zoom - up, x >> up, y >> up));
        if (!image) {
            continue;
        }
        const int parts = 1 << up;
        const qreal side = qreal(image->width()) / parts;
        const QRectF source((x % parts) * side, (y % parts) * side, side,
                            qreal(image->height()) / parts);
        painter->drawImage(target, *image, source);
        return;
    }
}

void MapItem::paint(QPainter* painter)
{
    painter->fillRect(boundingRect(), m_backgroundColor);
    if (!m_source) {
        return;
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const int zoom = tileZoom();
    forEachVisibleTile(m_center, m_zoom, zoom, size(), [&](int x, int y, const QRectF& target) {
        // Whole points, so that neighbouring tiles leave no hairline between them.
        drawTile(painter, zoom, x, y, target.toAlignedRect());
    });
}
