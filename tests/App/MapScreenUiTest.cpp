#include "Flows/Map/InformationMapViewController.h"
#include "Flows/Map/MapsViewController.h"
#include "Flows/TabBar/AppTabBarController.h"
#include "Managers/DeviceRepository.h"
#include "Managers/SettingsKeys.h"
#include "MbTilesFixture.h"
#include "Platform/Linux/MbTilesTileSource.h"
#include "ShellUi.h"
#include "TestSupport.h"

#include <QTemporaryDir>

namespace {

using namespace std::chrono_literals;

const Location tower{48.8584, 2.2945};
const Location nearTower{48.8570, 2.2970};

/// The map tab in the real window.
class MapScreenUi : public ShellUi
{
protected:
    /// A finger pressed at `from`, moved in steps to `to` and lifted there.
    void drag(QPoint from, QPoint to)
    {
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
        constexpr int steps = 10;
        for (int step = 1; step <= steps; ++step) {
            QTest::mouseMove(window, from + (to - from) * step / steps);
        }
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to);
        QCoreApplication::processEvents();
    }

    void save(int n, const QString& name, const Location& place)
    {
        ASSERT_TRUE(app.devices.makeRepository()->add(Device(numberedUuid(n), name, {}, place)));
    }

    void openMapTab()
    {
        app.defaults.setBoolean(QString::fromLatin1(SettingsKeys::onboardingDone), true);
        app.world.setAuthorization(AuthorizationStatus::authorizedWhenInUse);
        app.world.updatePositions({Location{48.8578, 2.2950}});
        app.geocoder.answer = [](const Location&) {
            return std::optional(
                Placemark{QStringLiteral("Avenue Gustave Eiffel"), QStringLiteral("Paris")});
        };
        app.time.advance(LoadingViewController::delay);
        auto* tabBar = app.top<AppTabBarController>();
        ASSERT_NE(tabBar, nullptr);
        app.world.setBluetoothState(CentralManagerState::poweredOn);
        app.world.advertise(numberedUuid(99), QStringLiteral("Stranger"), -70,
                            PeripheralState::disconnected);
        app.time.advance(1s);
        tabBar->selectTab(AppTabBarController::map);
        app.time.runDue();
        ASSERT_TRUE(processEventsUntil([this] { return settled(); }));
    }
};

TEST_F(MapScreenUi, ShowsPinsOverTilesAndOpensTheCard)
{
    QTemporaryDir folder;
    const QString tiles = folder.filePath(QStringLiteral("paris.mbtiles"));
    ASSERT_TRUE(writeMbTiles(tiles, tower, 16, 2));
    MbTilesTileSource source(tiles);
    app.map.tiles = &source;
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
    const auto tip = [](const QQuickItem* pin) {
        return pin->position() + QPointF(pin->width() / 2, pin->height());
    };
    const QPointF center(map->width() / 2, map->height() / 2);
    EXPECT_NEAR(tip(item("pin1")).x(), center.x(), 1);
    EXPECT_NEAR(tip(item("pin1")).y(), center.y(), 1);
    EXPECT_NEAR(tip(item("pin0")).x(), center.x() - 183.0 * 390 / 500, 2);
    EXPECT_NEAR(tip(item("pin0")).y(), center.y() - 155.8 * 390 / 500, 2);
    EXPECT_TRUE(showsText(QStringLiteral("Select Device")));
    EXPECT_FALSE(textsOnScreen().contains(QStringLiteral("No map tiles are available")));
    screenshot("map-pins-over-tiles");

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
    app.time.runDue();
    EXPECT_TRUE(showsText(QStringLiteral("Device Name")));
    EXPECT_TRUE(showsText(QStringLiteral("Paris, Avenue Gustave Eiffel")));
    EXPECT_TRUE(showsText(QStringLiteral("Share Location")));
    screenshot("map-information-card");
    tap("sharedButton");
    EXPECT_EQ(app.shareSheet.shared.size(), 1);

    // The card is modal: a sideways drag over it leaves the map beneath where it was.
    const double longitude = map->property("centerLongitude").toDouble();
    drag(QPoint(40, 720), QPoint(350, 720));
    // From the share button to outside it: no share either.
    drag(QPoint(100, 790), QPoint(389, 790));
    EXPECT_EQ(map->property("centerLongitude").toDouble(), longitude);
    EXPECT_EQ(app.navigation().presentedControllers().size(), 1);
    EXPECT_EQ(app.shareSheet.shared.size(), 1);

    // Swiped down, it goes.
    drag(QPoint(195, 460), QPoint(195, 700));
    EXPECT_TRUE(processEventsUntil([this] { return settled(); }));
    EXPECT_TRUE(app.navigation().presentedControllers().isEmpty());
    EXPECT_EQ(map->property("centerLongitude").toDouble(), longitude);

    // With the card gone, dragging the map to the right shows what lies west.
    drag(QPoint(100, 600), QPoint(300, 600));
    EXPECT_LT(map->property("centerLongitude").toDouble(), longitude);
}

TEST_F(MapScreenUi, WithoutTilesTheTutorialShowsOverAPlainMap)
{
    save(1, QStringLiteral("Pods Pro"), tower);
    const QString hostile = QStringLiteral("<b>Kitchen</b> Speaker with a very long name indeed");
    save(2, hostile, nearTower);
    openMapTab();
    EXPECT_TRUE(showsText(QStringLiteral("Tap to see detailed information about the device")));
    screenshot("map-tutorial");
    tap("tutorial");
    EXPECT_FALSE(app.top<AppTabBarController>() == nullptr);
    EXPECT_TRUE(showsText(QStringLiteral("No map tiles are available")));
    ASSERT_NE(item("pin0"), nullptr);
    screenshot("map-without-tiles");

    // A long name from the radio on the card: plain text, cut before it reaches its title.
    tap("pin1");
    ASSERT_EQ(app.navigation().presentedControllers().size(), 1);
    QQuickItem* name = textItem(hostile);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->property("textFormat").toInt(), Qt::PlainText);
    EXPECT_TRUE(name->property("truncated").toBool());
    screenshot("map-card-long-name");
}

} // namespace
