// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Flows/Map/MapsViewController.h"

#include "AppFixture.h"
#include "ConsoleCapture.h"
#include "Flows/Map/CustomAnnotationView.h"
#include "Flows/TabBar/AppTabBarController.h"
#include "Managers/DeviceRepository.h"
#include "Managers/SettingsKeys.h"
#include "TestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// The two places lie about 3.16 km apart. The distance expected in PinsGetStreetCityAndDistance is
// worked out from these coordinates, so moving either one changes that number.
const Location tower{48.8584, 2.2945};
const Location museum{48.8606, 2.3376};

/// The map tab after the saved devices' list has been published, on the simulated world.
class MapScreen : public ::testing::Test
{
protected:
    // Writes straight to the repository, so it has to come before open() for the device to be in
    // the list the map gets. Without a place the device is saved with no position.
    void save(int n, const QString& name, std::optional<Location> place)
    {
        ASSERT_TRUE(app.devices.makeRepository()->add(Device(numberedUuid(n), name, {}, place)));
    }

    /// A list is published (an unsaved device is heard) and the map tab is opened.
    void open()
    {
        // Onboarding and the permission are settled before the launch, so the app comes up at the
        // tab bar and may use positions from the start.
        app.defaults.setBoolean(QString::fromLatin1(SettingsKeys::onboardingDone), true);
        app.world.setPositionsPermission(PositionsPermission::permitted);
        app.launchAndWaitForLoading();
        tabBar = app.top<AppTabBarController>();
        ASSERT_NE(tabBar, nullptr);
        // The radio has to be on before anything can be heard. The stranger, number 99, is never
        // saved: hearing it only serves to get the list published, and the second that follows
        // gives that time to happen before the map is opened.
        app.world.setBluetoothState(RadioState::on);
        app.world.advertise(numberedUuid(99), QStringLiteral("Stranger"), -70,
                            PeripheralState::disconnected);
        app.time.advance(1s);
        tabBar->selectTab(AppTabBarController::map);
        screen = qobject_cast<MapsViewController*>(
            tabBar->stack(AppTabBarController::map)->topController());
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->isVisible());
    }

    /// Leaves the map and comes back.
    void reopen()
    {
        // Another tab has to be selected in between, as the map renews its list and state on
        // appearing. The second lets pending work run while it is away.
        tabBar->selectTab(AppTabBarController::scan);
        app.time.advance(1s);
        tabBar->selectTab(AppTabBarController::map);
    }

    // Row 0 is the entry for all devices, so the first saved device is row 1. Rows passed to
    // choose() count the same way.
    QStringList listTitles()
    {
        ChooseDeviceMapListModel& list = *screen->chooseDeviceList();
        QStringList titles;
        for (int row = 0; row < list.rowCount(); ++row) {
            titles.append(
                list.data(list.index(row), ChooseDeviceMapListModel::TitleRole).toString());
        }
        return titles;
    }
    // In the order of the pins, so comparing with a list also checks that order.
    QStringList pinIds() const
    {
        QStringList ids;
        for (int row = 0; row < screen->pins()->count(); ++row) {
            ids.append(screen->pins()->at(row).uuidString);
        }
        return ids;
    }
    // Pins carry their id in upper case without braces, while QUuid writes lower case with braces
    // by default. The comparisons are exact, so both have to be adapted.
    static QString pinId(int n) { return numberedUuid(n).toString(QUuid::WithoutBraces).toUpper(); }

    AppFixture app;
    // Null until open() has found them. The app owns both.
    AppTabBarController* tabBar = nullptr;
    MapsViewController* screen = nullptr;
};

TEST_F(MapScreen, ShowsEverySavedDeviceWithAPlace)
{
    save(1, QStringLiteral("Buds"), tower);
    save(2, QStringLiteral("Keys"), museum);
    open();
    EXPECT_TRUE(screen->deviceButtonShown());
    EXPECT_EQ(screen->deviceButtonTitle(), QStringLiteral("Select Device"));
    EXPECT_EQ(listTitles(), (QStringList{QStringLiteral("All Devices"), QStringLiteral("Buds"),
                                         QStringLiteral("Keys")}));
    EXPECT_EQ(screen->chooseDeviceList()->checkedRow(), 0);
    EXPECT_EQ(screen->allDevicesHeight(), 138);
    EXPECT_EQ(pinIds(), (QStringList{pinId(1), pinId(2)}));
    EXPECT_EQ(screen->regionCenter(), museum) << "centred on the last device placed";
    EXPECT_FALSE(screen->listShown());
}

TEST_F(MapScreen, ChoosingADeviceLeavesOnlyItsPin)
{
    save(1, QStringLiteral("Buds"), tower);
    save(2, QStringLiteral("Keys"), museum);
    open();
    // The same tap opens the list and marks the button as selected; the two must agree, here and
    // after leaving.
    screen->deviceButtonTapped();
    EXPECT_TRUE(screen->listShown());
    EXPECT_TRUE(screen->deviceButtonSelected());
    // Row 1 is Buds, below the entry for all devices.
    screen->chooseDeviceList()->choose(1);
    EXPECT_EQ(screen->deviceButtonTitle(), QStringLiteral("Buds"));
    EXPECT_EQ(pinIds(), QStringList{pinId(1)});
    EXPECT_EQ(screen->regionCenter(), tower);
    EXPECT_EQ(screen->chooseDeviceList()->checkedRow(), 1);
    EXPECT_TRUE(screen->listShown()) << "the list stays open";

    // Choosing all devices by hand puts that entry's own title on the button. "Select Device"
    // stands for no choice made yet, and returns only after the map is left.
    screen->chooseDeviceList()->choose(0);
    EXPECT_EQ(screen->deviceButtonTitle(), QStringLiteral("All Devices"));
    EXPECT_EQ(pinIds(), (QStringList{pinId(1), pinId(2)}));

    // Leaving closes the list; coming back shows every device again.
    reopen();
    EXPECT_FALSE(screen->listShown());
    EXPECT_FALSE(screen->deviceButtonSelected());
    EXPECT_EQ(screen->deviceButtonTitle(), QStringLiteral("Select Device"));
    EXPECT_EQ(pinIds(), (QStringList{pinId(1), pinId(2)}));
}

TEST_F(MapScreen, ADeviceWithoutAPlaceIsListedWithoutAPin)
{
    save(1, QStringLiteral("Buds"), std::nullopt);
    open();
    EXPECT_EQ(listTitles(), (QStringList{QStringLiteral("All Devices"), QStringLiteral("Buds")}));
    EXPECT_TRUE(pinIds().isEmpty());
    // Choosing such a device must work without a place: it gives no pin and no centre.
    screen->chooseDeviceList()->choose(1);
    EXPECT_TRUE(pinIds().isEmpty());
    EXPECT_FALSE(screen->regionCenter()) << "the map is not re-centred";
}

TEST_F(MapScreen, NoSavedDeviceHidesTheButton)
{
    save(1, QStringLiteral("Buds"), tower);
    open();
    ASSERT_TRUE(screen->deviceButtonShown());
    // Removed behind the screen's back, through the repository. The map does not learn of it until
    // a list is published again, which hearing the stranger once more brings about.
    ASSERT_TRUE(app.devices.makeRepository()->remove(Device(numberedUuid(1))));
    app.world.advertise(numberedUuid(99), QStringLiteral("Stranger"), -71,
                        PeripheralState::disconnected);
    reopen();
    EXPECT_FALSE(screen->deviceButtonShown());
    EXPECT_TRUE(pinIds().isEmpty());
    // Even the entry for all devices goes when there is no device to choose.
    EXPECT_EQ(screen->chooseDeviceList()->count(), 0);
}

TEST_F(MapScreen, TheTutorialShowsUntilTapped)
{
    open();
    EXPECT_TRUE(screen->tutorialShown());
    // The tap hides the tutorial and also stores that it was dismissed, which is what the second
    // controller below goes by.
    screen->imageViewTapped();
    EXPECT_FALSE(screen->tutorialShown());
    EXPECT_TRUE(app.defaults.boolean(QString::fromLatin1(SettingsKeys::mapTutorialDismissed)));

    // A later launch on the same settings does not show it.
    MapsViewController later(app.delegate->services(), app.map);
    // Loads the view without showing it, which is enough for the controller to read the stored
    // setting.
    later.loadViewIfNeeded();
    EXPECT_FALSE(later.tutorialShown());
}

TEST(CustomAnnotationView, PinImagesFollowTheKindOfTheTitle)
{
    EXPECT_EQ(CustomAnnotationView::imageForTitle(QStringLiteral("Fitness band")),
              QStringLiteral("Map/mapBluetooth"));
    // A missing title and one that names no known kind share the general Bluetooth image, so there
    // is an image in both cases.
    EXPECT_EQ(CustomAnnotationView::imageForTitle(std::nullopt),
              QStringLiteral("Map/mapBluetooth"));
    EXPECT_EQ(CustomAnnotationView::imageForTitle(QStringLiteral("My Headphones")),
              QStringLiteral("Map/mapHeadphones"));
    EXPECT_EQ(CustomAnnotationView::imageForTitle(QStringLiteral("MacBook")),
              QStringLiteral("Map/mapLaptop"));
}

TEST_F(MapScreen, PinsGetStreetCityAndDistance)
{
    save(1, QStringLiteral("Buds"), tower);
    save(2, QStringLiteral("Keys"), museum);
    // The user stands exactly at the tower, so the first device must come out at distance 0 and
    // the second at the distance between the two places.
    app.world.updatePositions({tower});
    // Answers are held back until release(), which lets the test choose their order and start
    // capturing messages before they arrive.
    app.geocoder.holding = true;
    // The museum gets no placemark, which makes the second device the case of a failed lookup.
    app.geocoder.answer = [](const Location& place) {
        return place == tower ? std::optional(Placemark{QStringLiteral("Avenue Gustave Eiffel"),
                                                        QStringLiteral("Paris")})
                              : std::nullopt;
    };
    open();
    // Both must exist before the answers are released, or the message about the missing street
    // would be switched off or missed.
    const DebugMessagesOn developers("wendlebrook.geocoder");
    ConsoleCapture console;
    // The answers come back in the other order; each lands on its own device.
    app.geocoder.release(true);
    app.time.runDue();
    const QList<DevicePtr> devices = screen->devices();
    ASSERT_EQ(devices.size(), 2);
    EXPECT_EQ(devices[0]->streetName, QStringLiteral("Avenue Gustave Eiffel"));
    EXPECT_EQ(devices[0]->cityName, QStringLiteral("Paris"));
    // An optional: 0 is a known distance and differs from having none.
    EXPECT_EQ(devices[0]->distanceCoordinate, 0);
    EXPECT_FALSE(devices[1]->streetName);
    EXPECT_FALSE(devices[1]->cityName);
    // The great-circle distance from the tower to the museum on the mean Earth sphere.
    EXPECT_NEAR(devices[1]->distanceCoordinate.value_or(0), 3162.5, 1);
    // One message, for the museum; the tower's lookup succeeded and must not add another.
    EXPECT_EQ(console.lines().filter(QStringLiteral("No street for")).size(), 1)
        << console.lines().join(QLatin1Char('\n')).toStdString();
}

TEST_F(MapScreen, ADevicePlacedAgainGetsTheStreetOfItsNewPlaceOnly)
{
    save(1, QStringLiteral("Buds"), tower);
    // Held so that the device can move while the question about its first place is still open.
    app.geocoder.holding = true;
    app.geocoder.answer = [](const Location& place) {
        return std::optional(
            place == tower
                ? Placemark{QStringLiteral("Avenue Gustave Eiffel"), QStringLiteral("Paris")}
                : Placemark{QStringLiteral("Rue de Rivoli"), QStringLiteral("Paris")});
    };
    open();
    QSignalSpy found(screen, &MapsViewController::placeFound);
    // Seen at the museum since, and chosen again before the tower's answer came.
    const DevicePtr device = screen->devices().value(0);
    ASSERT_TRUE(device);
    // Changes the very object the screen holds, as a later sighting would. The lookup asked for at
    // the tower is now out of date but still on its way.
    device->location = museum;
    screen->didChooseDevice(device);
    // The tower's answer comes last, and must not take the museum's place.
    app.geocoder.release(true);
    app.time.runDue();
    EXPECT_EQ(device->streetName, QStringLiteral("Rue de Rivoli"));
    // Two answers came in, but the outdated one must not be announced either.
    EXPECT_EQ(found.size(), 1);
}

TEST_F(MapScreen, TappingAPinOpensTheCardOfItsDevice)
{
    save(1, QStringLiteral("Buds"), tower);
    save(2, QStringLiteral("Keys"), museum);
    open();
    // Keys is the second device, so a card that took the first one whatever the pin would fail
    // here.
    screen->selectPin(pinId(2));
    ASSERT_EQ(app.navigation().presentedControllers().size(), 1);
    auto* card =
        qobject_cast<InformationMapViewController*>(app.navigation().presentedControllers()[0]);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->device()->id, numberedUuid(2));
    EXPECT_TRUE(screen->selectedPin().isEmpty()) << "deselected at once";

    // Closing the card must leave neither a card nor a selection behind, so that the same pin can
    // be tapped again.
    card->dismissCard();
    EXPECT_TRUE(app.navigation().presentedControllers().isEmpty());
    EXPECT_TRUE(screen->selectedPin().isEmpty());

    // A pin of a device no longer listed, and one that is no identifier, open nothing.
    for (const QString& pin : {pinId(7), QStringLiteral("not an id")}) {
        // The first is a well-formed id that belongs to no device here, the second cannot be read
        // as an id at all. Each stops at a different point of the lookup.
        screen->selectPin(pin);
        EXPECT_TRUE(app.navigation().presentedControllers().isEmpty());
    }
}

TEST_F(MapScreen, APinStaysWhereItsDeviceWasLastHeardWhileOthersAreHeard)
{
    // Saved at the museum on purpose: a pin found at the tower later can only come from hearing
    // the device there.
    save(1, QStringLiteral("Buds"), museum);
    const Location atTheTower{tower.latitude, tower.longitude, 8};
    app.world.updatePositions({atTheTower});
    open();
    // The one time the saved device is heard, while the user is at the tower. This moment fixes
    // its place for the rest of the test.
    app.world.advertise(numberedUuid(1), QStringLiteral("Pods"), -60,
                        PeripheralState::disconnected);
    app.time.advance(1s);
    // The user walks 600 m north while a stranger's phone is heard every second.
    for (int second = 1; second <= 30; ++second) {
        // A degree of latitude is about 111 km, so 0.00018 degrees are about 20 metres a second,
        // and 30 seconds make the 600 metres. The accuracy differs too, 5 instead of 8, so a
        // position taken from the walk could not pass for the old one.
        app.world.updatePositions(
            {Location{tower.latitude + second * 0.00018, tower.longitude, 5}});
        // Each sighting of the stranger brings the app to work again at a new position. A place
        // given to every device instead of the one heard would carry the pin along.
        app.world.advertise(numberedUuid(99), QStringLiteral("Stranger"), -70,
                            PeripheralState::disconnected);
        app.time.advance(1s);
    }
    reopen();

    ASSERT_EQ(pinIds(), QStringList{pinId(1)});
    EXPECT_EQ(screen->pins()->at(0).coordinate, atTheTower) << "where it was heard, as sure";
    screen->selectPin(pinId(1));
    ASSERT_EQ(app.navigation().presentedControllers().size(), 1);
    auto* card =
        qobject_cast<InformationMapViewController*>(app.navigation().presentedControllers()[0]);
    ASSERT_NE(card, nullptr);
    // The card must agree with the pin, so neither may put the user's present position in place of
    // the device's.
    EXPECT_EQ(card->device()->location, atTheTower);
}

} // namespace
