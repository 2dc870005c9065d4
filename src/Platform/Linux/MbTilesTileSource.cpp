#include "MbTilesTileSource.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

MbTilesTileSource::MbTilesTileSource(const QString& path, QObject* parent)
    : TileSource(parent)
    , m_connection(QStringLiteral("mbtiles-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    if (!QFileInfo(path).isFile()) {
        m_error = QStringLiteral("No tile file at %1").arg(path);
        return;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open()) {
        m_error = db.lastError().text();
        return;
    }
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT MAX(zoom_level) FROM tiles")) || !query.next()) {
        m_error =
            QStringLiteral("%1 is not an MBTiles file: %2").arg(path, query.lastError().text());
        return;
    }
    m_maximumZoom = query.value(0).toInt();
    m_open = true;
}

MbTilesTileSource::~MbTilesTileSource()
{
    if (QSqlDatabase::contains(m_connection)) {
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

void MbTilesTileSource::requestTile(int zoom, int x, int y)
{
    if (!m_open) {
        emit tileFailed(zoom, x, y);
        return;
    }
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT tile_data FROM tiles WHERE zoom_level = ? AND "
                                 "tile_column = ? AND tile_row = ?"));
    query.addBindValue(zoom);
    query.addBindValue(x);
    // The file counts rows from the south.
    query.addBindValue((1 << zoom) - 1 - y);
    QImage image;
    if (query.exec() && query.next()) {
        image.loadFromData(query.value(0).toByteArray());
    }
    if (image.isNull()) {
        emit tileFailed(zoom, x, y);
    } else {
        emit tileLoaded(zoom, x, y, image);
    }
}
