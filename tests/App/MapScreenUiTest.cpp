// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BaseUi/Map/MapItem.h"
#include "Flows/Map/InformationMapViewController.h"
#include "Flows/Map/MapsViewController.h"
#include "Flows/TabBar/AppTabBarController.h"
#include "Managers/DeviceRepository.h"
#include "Managers/SettingsKeys.h"
#include "MbTilesFixture.h"
#include "Platform/Linux/MbTilesTileSource.h"
#include "ShellUi.h"
#include "TestSupport.h"

#include <functional>

#include <QTemporaryDir>

namespace {

using namespace std::chrono_literals;

// Drives the map tab in the real window and compares screenshots with what the live items say
// about their places and colours. openMapTab() brings the application past onboarding and loading
// by changing the simulated world and moving the virtual clock, so tiles, saved devices and the
// tutorial's flag are set before it. The pixel checks read the items as they stand now, so a
// screenshot must be checked before anything moves. One test walks through tiles, pins, device
// list and card; the other through the tutorial and a map without tiles.
const Location tower{48.8584, 2.2945};
const Location nearTower{48.8570, 2.2970};

/// The map tab in the real window.
class MapScreenUi : public ShellUi
{
protected:
    // Used both to write the tiles and to look for them, so the two agree.
    static constexpr int tileZoom = 16;
    // Tiles on each side of the middle one: 2 gives a square of 5 by 5.
    static constexpr int tileRadius = 2;

    /// A finger pressed at `from`, moved in steps to `to` and lifted there.
    void drag(QPoint from, QPoint to)
    {
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
        constexpr int steps = 10;
        for (int step = 1; step <= steps; ++step) {
            // Several small moves let the handlers see a drag and not one jump. From x 40 to 350
            // each step is 31: 71, 102 and so on, with the last exactly at `to`.
            QTest::mouseMove(window, from + (to - from) * step / steps);
        }
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to);
        QCoreApplication::processEvents();
    }

    /// Whether `item` is `other` or holds it.
    static bool holds(const QQuickItem* item, const QQuickItem* other)
    {
        // Climbs the visual parents, beginning with `other` itself, so an item holds itself. A
        // null `other` gives false.
        for (; other != nullptr; other = other->parentItem()) {
            if (other == item) {
                return true;
            }
        }
        return false;
    }

    /// The drawn items that lie over the map: everything visible with content of its own that
    /// is not the map or what holds it.
    std::vector<QRectF> drawnOver(const QQuickItem* map) const
    {
        std::vector<QRectF> over;
        // A std::function, because the lambda calls itself by name.
        std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            // Nothing below a hidden or fully transparent item is drawn either, so the whole
            // branch is left out.
            if (!item->isVisible() || item->opacity() == 0) {
                return;
            }
            // What holds the map covers it entirely and would rule out every tile. The map's own
            // children, such as marks on it, do count.
            if (item != map && !holds(item, map) && item->flags() & QQuickItem::ItemHasContents) {
                over.push_back(sceneRect(item));
            }
            for (QQuickItem* child : item->childItems()) {
                visit(child);
            }
        };
        visit(window->contentItem());
        return over;
    }

    /// Checks that the tiles written around `around` are drawn where the map puts them, each in
    /// its own tint, wherever nothing else lies over their middle; gives how many were checked.
    int expectTilesDrawn(const QImage& shot, const Location& around)
    {
        const auto* map = qobject_cast<const MapItem*>(item("map"));
        if (map == nullptr) {
            // ASSERT can't be used in a function that returns a value.
            ADD_FAILURE() << "no map";
            return 0;
        }
        const std::vector<QRectF> over = drawnOver(map);
        const QRectF shown = sceneRect(map);
        // The whole part of each coordinate is the tile's number; the fraction is the place within
        // the tile.
        const QPointF middle = tileUnder(around, tileZoom);
        int checked = 0;
        for (int dy = -tileRadius; dy <= tileRadius; ++dy) {
            for (int dx = -tileRadius; dx <= tileRadius; ++dx) {
                const int x = static_cast<int>(middle.x()) + dx;
                const int y = static_cast<int>(middle.y()) + dy;
                const Location place = tileMiddle(x, y, tileZoom);
                const QPointF point =
                    map->mapToScene(map->pointOf(place.latitude, place.longitude));
                const QRectF square(point - QPointF(6, 6), QSizeF(12, 12));
                // A square partly outside the map or touched by another item is passed over, not
                // failed. The caller must therefore ask for a least count, or a map wholly covered
                // would pass.
                if (!shown.contains(square) ||
                    std::any_of(over.begin(), over.end(),
                                [&](const QRectF& item) { return item.intersects(square); })) {
                    continue;
                }
                ++checked;
                // Tiles have tints of their own, so one drawn in another's place fails as well as
                // one not drawn.
                EXPECT_GE(DrawnPixels::share(shot, square, tileTint(x, y), 6), 0.9)
                    << "tile " << x << ", " << y << " at " << point.x() << ", " << point.y()
                    << " shows "
                    << DrawnPixels::describe(DrawnPixels::at(shot, point)).toStdString() << " for "
                    << tileTint(x, y).name().toStdString();
            }
        }
        return checked;
    }

    /// Checks that the user's dot, the pins named and the scale bar are drawn.
    void expectMarksDrawn(const QImage& shot, std::initializer_list<const char*> pins)
    {
        const QQuickItem* user = item("userLocation");
        ASSERT_NE(user, nullptr);
        // The dot is found by its position in the tree, the first child of the first child, so a
        // change of order in the QML must be followed here.
        const QQuickItem* dot = user->childItems().value(0)->childItems().value(0);
        ASSERT_NE(dot, nullptr);
        const QColor blue = dot->property("color").value<QColor>();
        // Trimmed by 3 on each side, to keep the edge of the dot out of the count.
        EXPECT_GE(DrawnPixels::share(shot, sceneRect(dot).adjusted(3, 3, -3, -3), blue, 8), 0.9)
            << "the user's dot shows "
            << DrawnPixels::describe(DrawnPixels::at(shot, sceneRect(dot).center())).toStdString();
        for (const char* name : pins) {
            const QQuickItem* pin = item(name);
            ASSERT_NE(pin, nullptr) << name;
            const QQuickItem* picture = imageIn(pin);
            ASSERT_NE(picture, nullptr) << name;
            EXPECT_GE(imageShown(shot, picture), 0.9) << name;
        }
        const QQuickItem* scale = item("scaleBar");
        ASSERT_NE(scale, nullptr);
        // The line is the scale bar's second child, again found by order alone.
        const QQuickItem* line = scale->childItems().value(1);
        ASSERT_NE(line, nullptr);
        const QColor ink = line->property("color").value<QColor>();
        EXPECT_GE(DrawnPixels::share(shot, sceneRect(line).adjusted(1, 1, -1, -1), ink, 8), 0.9)
            << "the scale bar";
    }

    // Saves past the screen, with an id made from `n`. Numbers must differ between devices, and 99
    // is taken by the stranger in openMapTab().
    void save(int n, const QString& name, const Location& place)
    {
        ASSERT_TRUE(app.devices.makeRepository()->add(Device(numberedUuid(n), name, {}, place)));
    }

    void openMapTab()
    {
        // Set before the loading delay runs out, so that the tab bar comes next and not the
        // onboarding.
        app.defaults.setBoolean(QString::fromLatin1(SettingsKeys::onboardingDone), true);
        app.world.setPositionsPermission(PositionsPermission::permitted);
        app.world.updatePositions({Location{48.8578, 2.2950}});
        // Every place gets the same address, so the card's text does not depend on which pin is
        // tapped.
        app.geocoder.answer = [](const Location&) {
            return std::optional(
                Placemark{QStringLiteral("Avenue Gustave Eiffel"), QStringLiteral("Paris")});
        };
        app.time.advance(LoadingViewController::delay);
        auto* tabBar = app.top<AppTabBarController>();
        ASSERT_NE(tabBar, nullptr);
        app.world.setBluetoothState(RadioState::on);
        // A device that is seen but not saved.
        app.world.advertise(numberedUuid(99), QStringLiteral("Stranger"), -70,
                            PeripheralState::disconnected);
        app.time.advance(1s);
        tabBar->selectTab(AppTabBarController::map);
        // Runs what is due at the present virtual time, without moving the clock.
        app.time.runDue();
        // Taps and pixel checks use the items' places, which hold only once the screen has come to
        // rest.
        ASSERT_TRUE(processEventsUntil([this] { return settled(); }));
    }
};

TEST_F(MapScreenUi, ShowsPinsOverTilesAndOpensTheCard)
{
    QTemporaryDir folder;
    const QString tiles = folder.filePath(QStringLiteral("paris.mbtiles"));
    // The file is written before the source is made on it.
    ASSERT_TRUE(writeMbTiles(tiles, tower, tileZoom, tileRadius));
    MbTilesTileSource source(tiles);
    app.map.tiles = &source;
    // Without this the tutorial would lie over the map and take the taps.
    app.defaults.setBoolean(QString::fromLatin1(SettingsKeys::mapTutorialDismissed), true);
    save(1, QStringLiteral("Pods Pro"), tower);
    save(2, QStringLiteral("<b>Kitchen</b> Speaker with a very long name indeed"), nearTower);
    openMapTab();

    ASSERT_NE(item("pin0"), nullptr);
    ASSERT_NE(item("pin1"), nullptr);
    // Each pin's tip stands on its place: the map is centred on the second device, and the
    // tower lies 156 m north and 183 m west of it on the projection's sphere, at 500 m to the map's
    // 390 points.
    const QQuickItem* map = item("map");
    ASSERT_NE(map, nullptr);
    // The tip is the middle of the pin's lower edge, in the coordinates of the pin's parent.
    const auto tip = [](const QQuickItem* pin) {
        return pin->position() + QPointF(pin->width() / 2, pin->height());
    };
    const QPointF center(map->width() / 2, map->height() / 2);
    EXPECT_NEAR(tip(item("pin1")).x(), center.x(), 1);
    EXPECT_NEAR(tip(item("pin1")).y(), center.y(), 1);
    // 183 m at 390 points to 500 m is about 143 points to the left. In the same way 155.8 m is
    // about 122 points up, and y grows downwards, hence the minus.
    EXPECT_NEAR(tip(item("pin0")).x(), center.x() - 183.0 * 390 / 500, 2);
    EXPECT_NEAR(tip(item("pin0")).y(), center.y() - 155.8 * 390 / 500, 2);
    EXPECT_TRUE(showsText(QStringLiteral("Select Device")));
    EXPECT_FALSE(textsOnScreen().contains(QStringLiteral("No map tiles are available")));
    const QImage overTiles = screenshot("map-pins-over-tiles");
    // A tile at zoom 16 is about 400 m wide at this latitude, some 314 points here, so only a few
    // middles fit on the map at once.
    EXPECT_GE(expectTilesDrawn(overTiles, tower), 2);
    expectMarksDrawn(overTiles, {"pin0", "pin1"});

    tap("deviceButton");
    EXPECT_TRUE(showsText(QStringLiteral("All Devices")));
    QQuickItem* hostile =
        textItem(QStringLiteral("<b>Kitchen</b> Speaker with a very long name indeed"));
    ASSERT_NE(hostile, nullptr);
    EXPECT_EQ(hostile->property("textFormat").toInt(), Qt::PlainText);
    screenshot("map-device-list");
    tap("chooseRow1");
    EXPECT_TRUE(showsText(QStringLiteral("Pods Pro")));
    tap("deviceButton");

    tap("pin0");
    ASSERT_EQ(app.navigation().presentedControllers().size(), 1);
    // Lets the work already due run before the address is looked for.
    app.time.runDue();
    EXPECT_TRUE(showsText(QStringLiteral("Device Name")));
    EXPECT_TRUE(showsText(QStringLiteral("Paris, Avenue Gustave Eiffel")));
    EXPECT_TRUE(showsText(QStringLiteral("Share Location")));
    // The card is drawn over the map, not beneath it.
    const QImage card = screenshot("map-information-card");
    const QQuickItem* sheet = item("informationCard");
    ASSERT_NE(sheet, nullptr);
    // Only the part of the card inside the window is in the screenshot.
    const QRectF sheetShown =
        sceneRect(sheet).intersected(QRectF(0, 0, window->width(), window->height()));
    const QColor sheetColour = sheet->property("color").value<QColor>();
    // A narrow strip at the card's left edge, 30 below its top, where the card's own colour shows.
    EXPECT_GE(DrawnPixels::share(card, QRectF(sheetShown.left(), sheetShown.top() + 30, 14, 40),
                                 sheetColour, 4),
              0.9)
        << "the card's margin";
    tap("sharedButton");
    EXPECT_EQ(app.shareSheet.shared.size(), 1);

    // The card is modal: a sideways drag over it leaves the map beneath where it was.
    const double longitude = map->property("centerLongitude").toDouble();
    // The press and the release both lie on the card.
    drag(QPoint(40, 720), QPoint(350, 720));
    // From the share button to outside it: no share either.
    drag(QPoint(100, 790), QPoint(389, 790));
    EXPECT_EQ(map->property("centerLongitude").toDouble(), longitude);
    EXPECT_EQ(app.navigation().presentedControllers().size(), 1);
    EXPECT_EQ(app.shareSheet.shared.size(), 1);

    // Swiped down, it goes.
    drag(QPoint(195, 460), QPoint(195, 700));
    // The card takes time to leave, so its absence is checked only after the screen is at rest.
    EXPECT_TRUE(processEventsUntil([this] { return settled(); }));
    EXPECT_TRUE(app.navigation().presentedControllers().isEmpty());
    EXPECT_EQ(map->property("centerLongitude").toDouble(), longitude);

    // With the card gone, dragging the map to the right shows what lies west.
    drag(QPoint(100, 600), QPoint(300, 600));
    EXPECT_LT(map->property("centerLongitude").toDouble(), longitude);
}

// No tile source is set and the tutorial's flag is left alone, so both the notice and the tutorial
// appear.
TEST_F(MapScreenUi, WithoutTilesTheTutorialShowsOverAPlainMap)
{
    save(1, QStringLiteral("Pods Pro"), tower);
    const QString hostile = QStringLiteral("<b>Kitchen</b> Speaker with a very long name indeed");
    save(2, hostile, nearTower);
    openMapTab();
    EXPECT_TRUE(showsText(QStringLiteral("Tap to see detailed information about the device")));
    screenshot("map-tutorial");
    tap("tutorial");
    // With the tutorial tapped away, the tab bar's controller can be found again.
    EXPECT_FALSE(app.top<AppTabBarController>() == nullptr);
    EXPECT_TRUE(showsText(QStringLiteral("No map tiles are available")));
    ASSERT_NE(item("pin0"), nullptr);
    // Where there are no tiles, the map's own shade.
    const QImage plain = screenshot("map-without-tiles");
    const QQuickItem* map = item("map");
    ASSERT_NE(map, nullptr);
    const QColor shade = map->property("backgroundColor").value<QColor>();
    // A patch of 80 by 40 in the lower part of the map. The pins stand at the centre and above it,
    // so they stay out of the patch.
    const QRectF middle(map->width() / 2 - 40, map->height() * 0.75, 80, 40);
    EXPECT_GE(DrawnPixels::share(plain, map->mapRectToScene(middle), shade, 3), 0.9)
        << "shows "
        << DrawnPixels::describe(DrawnPixels::at(plain, map->mapToScene(middle.center())))
               .toStdString()
        << " for " << shade.name().toStdString();
    expectMarksDrawn(plain, {"pin0", "pin1"});

    // A long name from the radio on the card: plain text, cut before it reaches its title.
    tap("pin1");
    ASSERT_EQ(app.navigation().presentedControllers().size(), 1);
    // Found by the raw string, tags included, so the name has not been altered on its way to the
    // card.
    QQuickItem* name = textItem(hostile);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->property("textFormat").toInt(), Qt::PlainText);
    EXPECT_TRUE(name->property("truncated").toBool());
    screenshot("map-card-long-name");
}

} // namespace
