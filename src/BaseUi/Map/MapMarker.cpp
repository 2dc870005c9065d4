// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MapMarker.h"

#include "MapItem.h"

// Keeps an item's anchor over a location on a map. A change of the map's view, the location, the
// anchor or the item's size leads to place, which asks the map for the point and moves the item
// there. That point is in the map's coordinates, so the marker's parent has to be the map.
MapMarker::MapMarker(QQuickItem* parent)
    : QQuickItem(parent)
{}

MapItem* MapMarker::map() const
{
    return m_map.data();
}

void MapMarker::setMap(MapItem* map)
{
    if (map == m_map) {
        return;
    }
    disconnect(m_follow);
    m_map = map;
    if (map) {
        m_follow = connect(map, &MapItem::viewChanged, this, &MapMarker::place);
    }
    emit mapChanged();
    place();
}

void MapMarker::setLatitude(double latitude)
{
    if (latitude != m_latitude) {
        m_latitude = latitude;
        emit placeChanged();
        place();
    }
}

void MapMarker::setLongitude(double longitude)
{
    if (longitude != m_longitude) {
        m_longitude = longitude;
        emit placeChanged();
        place();
    }
}

void MapMarker::setAnchor(QPointF anchor)
{
    if (anchor != m_anchor) {
        m_anchor = anchor;
        emit placeChanged();
        place();
    }
}

void MapMarker::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Moving the item, as place does, also arrives here; reacting to size alone avoids a loop.
    if (newGeometry.size() != oldGeometry.size()) {
        place();
    }
}

void MapMarker::place()
{
    if (!m_map) {
        return;
    }
    const QPointF at = m_map->pointOf(m_latitude, m_longitude);
    // With anchor (0.5, 1), a 20 by 30 item is put 10 left of and 30 above the point.
    setPosition(at - QPointF(m_anchor.x() * width(), m_anchor.y() * height()));
}
