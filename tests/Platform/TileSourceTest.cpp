// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LoopbackHttpServer.h"
#include "MbTilesFixture.h"
#include "Platform/Linux/HttpTileSource.h"
#include "Platform/Linux/MbTilesTileSource.h"
#include "Platform/Simulated/VirtualTime.h"

#include <QBuffer>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QSqlError>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Checks the two sources of map tiles, an MBTiles file and a web server, through the signals they
// share: a request is answered by tileLoaded or by tileFailed, and Answers records both. The file
// tests build small databases in a temporary folder and read the counts right after requestTile(),
// while the tests with a web server run the event loop until the answer has come. Beside plain
// loading they cover files and addresses that give no tiles, and images too large to decode.
const Location paris{48.8584, 2.2945};

struct Answers
{
    // The spies see only what is emitted after they are made, so an Answers has to exist before
    // the first requestTile(): some requests are answered within that call.
    explicit Answers(TileSource& source)
        : loaded(&source, &TileSource::tileLoaded)
        , failed(&source, &TileSource::tileFailed)
    {}
    QSignalSpy loaded;
    QSignalSpy failed;
};

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray png(int side = 256)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::green);
    return encoded(image, "PNG");
}

/// A PNG of a few kilobytes that declares 4096 by 4096 pixels, which Qt would decode: up to 64 MB
/// for a single tile.
QByteArray hugePng()
{
    // At one bit per pixel the image takes 4096 * 4096 / 8 bytes, 2 MiB, while it is made, and its
    // uniform rows compress to very little; the size declared in the header stays 4096 by 4096.
    QImage image(4096, 4096, QImage::Format_Mono);
    image.fill(0);
    return encoded(image, "PNG");
}

/// An MBTiles file made by `statements`, as anyone may make one.
QString writeTileFile(const QTemporaryDir& folder, const QStringList& statements)
{
    const QString path = folder.filePath(QStringLiteral("made.mbtiles"));
    const QString connection = QUuid::createUuid().toString();
    {
        // Both the database handle and the query have to be gone before removeDatabase(), which
        // otherwise finds the connection still in use; the braces around them see to that.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery query(db);
        for (const QString& statement : statements) {
            EXPECT_TRUE(query.exec(statement)) << query.lastError().text().toStdString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return path;
}

/// An MBTiles file with one tile, at zoom 0.
QString writeOneTile(const QTemporaryDir& folder, const QByteArray& tile)
{
    // The table is made first and filled through a second connection, because writeTileFile() runs
    // plain statements and the image bytes have to be bound as a parameter.
    const QString path = writeTileFile(
        folder, {QStringLiteral("CREATE TABLE tiles (zoom_level INTEGER, tile_column INTEGER, "
                                "tile_row INTEGER, tile_data BLOB)")});
    const QString connection = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery query(db);
        // Zoom 0 has a single row, so it is row 0 whether counted from the north or from the
        // south.
        query.prepare(QStringLiteral("INSERT INTO tiles VALUES (0, 0, 0, ?)"));
        query.addBindValue(tile);
        EXPECT_TRUE(query.exec());
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return path;
}

TEST(MbTilesTileSource, ReadsTilesCountedFromTheNorth)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("paris.mbtiles"));
    ASSERT_TRUE(writeMbTiles(path, paris, 16, 1));
    MbTilesTileSource source(path);
    ASSERT_TRUE(source.isAvailable()) << source.error().toStdString();
    EXPECT_EQ(source.maximumZoom(), 16);

    Answers answers(source);
    // The column follows from the longitude: (2.2945 + 180) / 360 * 65536 = 33185.7. MBTiles
    // counts rows from the south and keeps this tile in row 65535 - 22545 = 42990, so a source
    // that did not turn the row around would fail here and answer the request for 42990 below.
    source.requestTile(16, 33185, 22545);
    ASSERT_EQ(answers.loaded.size(), 1);
    EXPECT_EQ(answers.loaded.at(0).at(3).value<QImage>().size(), QSize(256, 256));
    // A row the file does not hold, and the same row counted from the south.
    source.requestTile(16, 33185, (1 << 16) - 1 - 22545);
    source.requestTile(15, 0, 0);
    EXPECT_EQ(answers.failed.size(), 2);
}

TEST(MbTilesTileSource, AFileThatIsNoTileFileIsUnavailable)
{
    QTemporaryDir folder;
    const QString text = folder.filePath(QStringLiteral("notes.mbtiles"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a database");
    file.close();
    // SQLite by default creates a missing file when it opens it, and would then have a valid,
    // empty database; the missing path has to be reported as an error as well.
    for (const QString& path : {text, folder.filePath(QStringLiteral("missing.mbtiles"))}) {
        MbTilesTileSource source(path);
        EXPECT_FALSE(source.isAvailable());
        EXPECT_FALSE(source.error().isEmpty());
        Answers answers(source);
        // An unavailable source still answers, so whoever asked is not left waiting.
        source.requestTile(0, 0, 0);
        EXPECT_EQ(answers.failed.size(), 1);
    }
    // Opened read-only: the file is left as it was.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("not a database"));
}

// The file's views are the file's author's: one that never ends, or one that reads what the
// connection knows (here the path of the file), leaves the file unusable instead of stalling
// the start or answering. A hang is caught by the test's time-out.
TEST(MbTilesTileSource, AFileWhoseTilesCannotBeTrustedIsUnusable)
{
    const struct
    {
        const char* what;
        // Gives `tiles` the columns of a tile table, so that a query by name meets the view in its
        // place.
        const char* view;
    } files[] = {
        {"a view that never ends",
         "CREATE VIEW tiles AS WITH RECURSIVE r(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM r) "
         "SELECT x AS zoom_level, x AS tile_column, x AS tile_row, x AS tile_data FROM r"},
        {"a view over the connection's own state",
         "CREATE VIEW tiles AS SELECT 0 AS zoom_level, 0 AS tile_column, 0 AS tile_row, "
         "file AS tile_data FROM pragma_database_list"},
    };
    for (const auto& file : files) {
        QTemporaryDir folder;
        const QString path = writeTileFile(folder, {QString::fromUtf8(file.view)});
        // No tile is requested: making the source has to be enough to find the file unusable.
        const MbTilesTileSource source(path);
        EXPECT_FALSE(source.isAvailable()) << file.what;
        EXPECT_TRUE(source.error().contains(path)) << source.error().toStdString();
    }
}

// A tile that would take megabytes once decoded is refused before it is: too many bytes, or a
// few bytes that declare too many pixels. High-density tiles of 512 pixels are fine.
TEST(MbTilesTileSource, RefusesTilesTooLargeToDecode)
{
    // 512 and 513 pixels lie on the two sides of the limit. The zeros come after a complete PNG of
    // 256 pixels, so that tile differs from the first only in its number of bytes, and the bitmap
    // has the same 256 pixels in another format.
    const struct
    {
        const char* what;
        QByteArray tile;
        bool loads;
    } tiles[] = {
        {"a tile of 256 pixels", png(256), true},
        {"a tile of 512 pixels", png(512), true},
        {"a tile of a megabyte and a half", png(256) + QByteArray(1536 * 1024, '\0'), false},
        {"a tile of 4096 by 4096 pixels", hugePng(), false},
        {"a tile of 513 pixels", png(513), false},
        {"a bitmap", encoded(QImage(256, 256, QImage::Format_RGB32), "BMP"), false},
    };
    for (const auto& tile : tiles) {
        QTemporaryDir folder;
        MbTilesTileSource source(writeOneTile(folder, tile.tile));
        // A refused tile does not make the file unavailable; it fails alone, with one answer per
        // request.
        ASSERT_TRUE(source.isAvailable()) << source.error().toStdString();
        Answers answers(source);
        source.requestTile(0, 0, 0);
        EXPECT_EQ(answers.loaded.size(), tile.loads ? 1 : 0) << tile.what;
        EXPECT_EQ(answers.failed.size(), tile.loads ? 0 : 1) << tile.what;
    }
}

struct Http
{
    explicit Http(const QString& addressTemplate)
        : source(network, time, {addressTemplate, 19})
    {}
    VirtualTime time;
    QNetworkAccessManager network;
    // Declared last, since it is made from the network and the clock and is then destroyed before
    // them.
    HttpTileSource source;
};

TEST(HttpTileSource, FetchesTilesByTheAddressTemplate)
{
    LoopbackHttpServer server({200, png(), false});
    Http http(server.url(QString()).toString() + QStringLiteral("/tiles/{z}/{x}/{y}.png"));
    EXPECT_EQ(http.source.tileAddress(16, 33189, 22545),
              server.url(QStringLiteral("/tiles/16/33189/22545.png")));
    Answers answers(http.source);
    http.source.requestTile(16, 33189, 22545);
    ASSERT_TRUE(processEventsUntil([&] { return answers.loaded.size() == 1; }));
    EXPECT_EQ(server.lastRequestLine(), QByteArray("GET /tiles/16/33189/22545.png HTTP/1.1"));
    EXPECT_TRUE(http.source.isAvailable());
}

TEST(HttpTileSource, AServerThatGivesNoTilesBecomesUnavailable)
{
    LoopbackHttpServer server({404, "no", false});
    Http http(server.url(QString()).toString() + QStringLiteral("/{z}/{x}/{y}.png"));
    Answers answers(http.source);
    QSignalSpy availability(&http.source, &TileSource::availableChanged);
    // Zoom 2 has 2^2 = 4 columns, so all four requests name a real tile and fail only through the
    // server's 404.
    for (int x = 0; x < 4; ++x) {
        http.source.requestTile(2, x, 0);
    }
    ASSERT_TRUE(processEventsUntil([&] { return answers.failed.size() == 4; }));
    EXPECT_FALSE(http.source.isAvailable());
    EXPECT_EQ(availability.size(), 1);
}

TEST(HttpTileSource, RefusesTilesThatDeclareTooManyPixels)
{
    LoopbackHttpServer server({200, hugePng(), false});
    Http http(server.url(QString()).toString() + QStringLiteral("/{z}/{x}/{y}.png"));
    Answers answers(http.source);
    http.source.requestTile(0, 0, 0);
    ASSERT_TRUE(processEventsUntil([&] { return answers.failed.size() == 1; }));
    EXPECT_TRUE(answers.loaded.isEmpty());
}

TEST(HttpTileSource, ATemplateThatMakesNoWebAddressAsksNothing)
{
    for (const char* addressTemplate : {"", "file:///etc/{z}/{x}/{y}", "tiles/{z}/{x}/{y}.png"}) {
        Http http(QString::fromUtf8(addressTemplate));
        EXPECT_FALSE(http.source.isAvailable()) << addressTemplate;
        Answers answers(http.source);
        http.source.requestTile(1, 0, 0);
        // Counted without running the event loop: the failure comes within requestTile().
        EXPECT_EQ(answers.failed.size(), 1) << addressTemplate;
    }
}

} // namespace
