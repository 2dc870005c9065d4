// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BaseUi/Map/MapItem.h"

#include <QKeyEvent>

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

/// An arrow key and the way it moves the view's centre.
struct ArrowCase
{
    Qt::Key key;
    int east;
    int north;
};

class MapArrowKey : public ::testing::TestWithParam<ArrowCase>
{};

// The view goes towards the arrow's side, by the same step each press; other keys pass on.
TEST_P(MapArrowKey, MovesTheViewTowardsItsSide)
{
    MapItem map;
    map.setSize(QSizeF(400, 400));
    map.showRegion(52.52, 13.405, 1000, false);
    const double latitude = map.centerLatitude();
    const double longitude = map.centerLongitude();

    QKeyEvent press(QEvent::KeyPress, GetParam().key, Qt::NoModifier);
    QCoreApplication::sendEvent(&map, &press);

    EXPECT_TRUE(press.isAccepted());
    const auto side = [](double delta) { return (delta > 1e-9) - (delta < -1e-9); };
    EXPECT_EQ(side(map.centerLongitude() - longitude), GetParam().east);
    EXPECT_EQ(side(map.centerLatitude() - latitude), GetParam().north);
}

INSTANTIATE_TEST_SUITE_P(Keys, MapArrowKey,
                         ::testing::Values(ArrowCase{Qt::Key_Right, 1, 0},
                                           ArrowCase{Qt::Key_Left, -1, 0},
                                           ArrowCase{Qt::Key_Up, 0, 1},
                                           ArrowCase{Qt::Key_Down, 0, -1}));

} // namespace
