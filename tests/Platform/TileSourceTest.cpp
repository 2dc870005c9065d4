#include "LoopbackHttpServer.h"
#include "MbTilesFixture.h"
#include "Platform/Linux/HttpTileSource.h"
#include "Platform/Linux/MbTilesTileSource.h"
#include "Platform/Simulated/VirtualTime.h"

#include <QBuffer>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const Location paris{48.8584, 2.2945};

struct Answers
{
    explicit Answers(TileSource& source)
        : loaded(&source, &TileSource::tileLoaded)
        , failed(&source, &TileSource::tileFailed)
    {}
    QSignalSpy loaded;
    QSignalSpy failed;
};

TEST(MbTilesTileSource, ReadsTilesCountedFromTheNorth)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("paris.mbtiles"));
    ASSERT_TRUE(writeMbTiles(path, paris, 16, 1));
    MbTilesTileSource source(path);
    ASSERT_TRUE(source.isAvailable()) << source.error().toStdString();
    EXPECT_EQ(source.maximumZoom(), 16);

    Answers answers(source);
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
    for (const QString& path : {text, folder.filePath(QStringLiteral("missing.mbtiles"))}) {
        MbTilesTileSource source(path);
        EXPECT_FALSE(source.isAvailable());
        EXPECT_FALSE(source.error().isEmpty());
        Answers answers(source);
        source.requestTile(0, 0, 0);
        EXPECT_EQ(answers.failed.size(), 1);
    }
    // Opened read-only: the file is left as it was.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("not a database"));
}

QByteArray png()
{
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

struct Http
{
    explicit Http(const QString& addressTemplate)
        : source(network, time, {addressTemplate, 19})
    {}
    VirtualTime time;
    QNetworkAccessManager network;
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
    for (int x = 0; x < 4; ++x) {
        http.source.requestTile(2, x, 0);
    }
    ASSERT_TRUE(processEventsUntil([&] { return answers.failed.size() == 4; }));
    EXPECT_FALSE(http.source.isAvailable());
    EXPECT_EQ(availability.size(), 1);
}

TEST(HttpTileSource, ATemplateThatMakesNoWebAddressAsksNothing)
{
    for (const char* addressTemplate : {"", "file:///etc/{z}/{x}/{y}", "tiles/{z}/{x}/{y}.png"}) {
        Http http(QString::fromUtf8(addressTemplate));
        EXPECT_FALSE(http.source.isAvailable()) << addressTemplate;
        Answers answers(http.source);
        http.source.requestTile(1, 0, 0);
        EXPECT_EQ(answers.failed.size(), 1) << addressTemplate;
    }
}

} // namespace
