// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Models/Location.h"

#include <cmath>
#include <numbers>

#include <QBuffer>
#include <QPainter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

/// The web map tile under `place` at `zoom`, by the usual spherical Mercator formula: a
/// reckoning of the tests' own, apart from the map's.
inline QPointF tileUnder(const Location& place, int zoom)
{
    const double tiles = std::exp2(zoom);
    const double latitude = place.latitude * std::numbers::pi / 180;
    return {(place.longitude + 180) / 360 * tiles,
            (1 - std::asinh(std::tan(latitude)) / std::numbers::pi) / 2 * tiles};
}

/// The middle of web map tile `x`, `y` at `zoom`, where no street of `writeMbTiles` crosses it.
inline Location tileMiddle(int x, int y, int zoom)
{
    const double tiles = std::exp2(zoom);
    const double mercator = std::numbers::pi * (1 - 2 * (y + 0.5) / tiles);
    return {std::atan(std::sinh(mercator)) * 180 / std::numbers::pi, (x + 0.5) / tiles * 360 - 180};
}

/// The tint of tile `x`, `y` of `writeMbTiles`.
inline QColor tileTint(int x, int y)
{
    return QColor::fromHsl((x * 37 + y * 71) % 360, 60, 225);
}

/// Writes a small MBTiles file: tiles of one zoom around a place, each drawn as a light street
/// grid with a tint of its own, so that a screenshot shows where tiles meet.
inline bool writeMbTiles(const QString& path, const Location& around, int zoom, int radius)
{
    const QString connection = QUuid::createUuid().toString();
    bool written = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            written = query.exec(QStringLiteral("CREATE TABLE metadata (name TEXT, value TEXT)")) &&
                      query.exec(QStringLiteral("CREATE TABLE tiles (zoom_level INTEGER, "
                                                "tile_column INTEGER, tile_row INTEGER, "
                                                "tile_data BLOB)"));
            const QPointF center = tileUnder(around, zoom);
            for (int dy = -radius; written && dy <= radius; ++dy) {
                for (int dx = -radius; written && dx <= radius; ++dx) {
                    const int x = static_cast<int>(center.x()) + dx;
                    const int y = static_cast<int>(center.y()) + dy;
                    QImage tile(256, 256, QImage::Format_RGB32);
                    tile.fill(tileTint(x, y));
                    QPainter painter(&tile);
                    painter.setPen(QPen(Qt::white, 6));
                    for (int line = 32; line < 256; line += 64) {
                        painter.drawLine(line, 0, line, 256);
                        painter.drawLine(0, line, 256, line);
                    }
                    painter.end();
                    QByteArray png;
                    QBuffer buffer(&png);
                    buffer.open(QIODevice::WriteOnly);
                    tile.save(&buffer, "PNG");
                    query.prepare(QStringLiteral("INSERT INTO tiles VALUES (?, ?, ?, ?)"));
                    query.addBindValue(zoom);
                    query.addBindValue(x);
                    query.addBindValue((1 << zoom) - 1 - y);
                    query.addBindValue(png);
                    written = query.exec();
                }
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return written;
}
