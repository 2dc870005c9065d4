#pragma once

#include "BaseUi/Map/MapGeometry.h"

#include <QBuffer>
#include <QPainter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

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
            const QPointF center = MapGeometry::worldPoint(around, zoom) / MapGeometry::tileSize;
            for (int dy = -radius; written && dy <= radius; ++dy) {
                for (int dx = -radius; written && dx <= radius; ++dx) {
                    const int x = static_cast<int>(center.x()) + dx;
                    const int y = static_cast<int>(center.y()) + dy;
                    QImage tile(256, 256, QImage::Format_RGB32);
                    tile.fill(QColor::fromHsl((x * 37 + y * 71) % 360, 60, 225));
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
