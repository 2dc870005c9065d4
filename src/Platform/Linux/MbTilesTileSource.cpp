// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MbTilesTileSource.h"

#include "TileImage.h"

#include <sqlite3.h>

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace {

/// Interrupts whatever the connection runs once its time is up, for as long as it lives.
class StatementDeadline
{
public:
    StatementDeadline(sqlite3* handle, std::chrono::milliseconds time)
        : m_handle(handle)
        , m_deadline(time)
    {
        // Checked every thousand virtual machine steps: often enough to stop within
        // microseconds, rarely enough to cost nothing.
        sqlite3_progress_handler(m_handle, 1000, &StatementDeadline::check, this);
    }
    ~StatementDeadline() { sqlite3_progress_handler(m_handle, 0, nullptr, nullptr); }
    StatementDeadline(const StatementDeadline&) = delete;
    StatementDeadline& operator=(const StatementDeadline&) = delete;

    bool expired() const { return m_expired; }

private:
    static int check(void* self)
    {
        auto* deadline = static_cast<StatementDeadline*>(self);
        deadline->m_expired = deadline->m_deadline.hasExpired();
        return deadline->m_expired ? 1 : 0;
    }

    sqlite3* m_handle;
    QDeadlineTimer m_deadline;
    bool m_expired = false;
};

sqlite3* handleOf(const QSqlDatabase& db)
{
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) {
        return nullptr;
    }
    return *static_cast<sqlite3* const*>(handle.constData());
}

} // namespace

MbTilesTileSource::MbTilesTileSource(const QString& path, QObject* parent)
    : TileSource(parent)
    , m_connection(QStringLiteral("mbtiles-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    m_open = open(path);
}

bool MbTilesTileSource::open(const QString& path)
{
    if (!QFileInfo(path).isFile()) {
        m_error = QStringLiteral("No tile file at %1").arg(path);
        return false;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open()) {
        m_error = db.lastError().text();
        return false;
    }
    m_handle = handleOf(db);
    if (!m_handle) {
        m_error = QStringLiteral("%1 cannot be read with a time limit").arg(path);
        return false;
    }
    // Views and triggers of the file may use only functions without side effects, and no
    // value is built larger than a tile may be (with room for the rest of its row).
    sqlite3_limit(m_handle, SQLITE_LIMIT_LENGTH, int(2 * TileImage::maximumBytes));
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA trusted_schema = OFF"))) {
        m_error = query.lastError().text();
        return false;
    }
    query.setForwardOnly(true);
    const StatementDeadline deadline(m_handle, openingTime);
    if (!query.exec(QStringLiteral("SELECT MAX(zoom_level) FROM tiles")) || !query.next()) {
        m_error = deadline.expired()
                      ? QStringLiteral("%1 is not a usable MBTiles file: its tiles take longer "
                                       "than %2 ms to look up")
                            .arg(path)
                            .arg(openingTime.count())
                      : QStringLiteral("%1 is not an MBTiles file: %2")
                            .arg(path, query.lastError().text());
        return false;
    }
    m_maximumZoom = query.value(0).toInt();
    return true;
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
    {
        const StatementDeadline deadline(m_handle, tileTime);
        if (query.exec() && query.next()) {
            image = TileImage::decode(query.value(0).toByteArray());
        } else if (deadline.expired()) {
            // Every tile would stall the map as long: the file is given up.
            m_error =
                QStringLiteral("A tile takes longer than %1 ms to look up").arg(tileTime.count());
            m_open = false;
            emit availableChanged();
        }
    }
    if (image.isNull()) {
        emit tileFailed(zoom, x, y);
    } else {
        emit tileLoaded(zoom, x, y, image);
    }
}
