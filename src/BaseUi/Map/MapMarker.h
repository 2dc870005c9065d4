// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class MapItem;

/// An item that stands at a place on a map, as a child of that map: its `anchor` point (a
/// fraction of its size; the bottom middle for a pin, the middle for a dot) follows the
/// place as the map moves.
class MapMarker : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MapItem* map READ map WRITE setMap NOTIFY mapChanged)
    Q_PROPERTY(double latitude READ latitude WRITE setLatitude NOTIFY placeChanged)
    Q_PROPERTY(double longitude READ longitude WRITE setLongitude NOTIFY placeChanged)
    Q_PROPERTY(QPointF anchor READ anchor WRITE setAnchor NOTIFY placeChanged)

public:
    explicit MapMarker(QQuickItem* parent = nullptr);

    MapItem* map() const;
    void setMap(MapItem* map);
    double latitude() const { return m_latitude; }
    void setLatitude(double latitude);
    double longitude() const { return m_longitude; }
    void setLongitude(double longitude);
    QPointF anchor() const { return m_anchor; }
    void setAnchor(QPointF anchor);

signals:
    void mapChanged();
    void placeChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void place();

    QPointer<MapItem> m_map;
    QMetaObject::Connection m_follow;
    double m_latitude = 0;
    double m_longitude = 0;
    QPointF m_anchor{0.5, 0.5};
};
