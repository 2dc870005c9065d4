#include "BaseUi/Map/MapItem.h"

#include <gtest/gtest.h>

namespace {

/// Hands the map whatever tiles the test gives it.
class HandedTiles final : public TileSource
{
public:
    void requestTile(int, int, int) override {}
    int maximumZoom() const override { return 19; }
    bool isAvailable() const override { return true; }
};

// Tiles are charged by their bytes, not counted: large ones push the oldest out sooner.
TEST(MapItem, KeepsItsTilesWithinItsMemoryBudget)
{
    MapItem map;
    HandedTiles source;
    map.setTileSource(&source);
    QList<QImage> handed;
    qsizetype handedBytes = 0;
    for (int x = 0; handedBytes <= 2 * MapItem::tileCacheBytes; ++x) {
        QImage tile(512, 512, QImage::Format_ARGB32);
        tile.fill(Qt::green);
        handed.append(tile);
        handedBytes += tile.sizeInBytes();
        emit source.tileLoaded(12, x, 0, tile);
    }

    // A tile the map still keeps shares its pixels with the copy here.
    qsizetype keptBytes = 0;
    for (const QImage& tile : std::as_const(handed)) {
        if (!tile.isDetached()) {
            keptBytes += tile.sizeInBytes();
        }
    }
    EXPECT_LE(keptBytes, MapItem::tileCacheBytes);
    EXPECT_FALSE(handed.constLast().isDetached()) << "the newest tile is kept";
    EXPECT_TRUE(handed.constFirst().isDetached()) << "the oldest tile is let go";
}

} // namespace
