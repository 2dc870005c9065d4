// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Managers/LocationManager.h"

#include "PipelineFixture.h"
#include "TestSupport.h"

namespace {

// Tests that updates follow the positions permission, that a refusal is shown only when there is a
// screen to show it on, and how distances and signals come from the received positions. The
// fixture puts the service under test on a platform manager made by the simulated world it
// inherits, with alerts that are only recorded. A test changes the permission or sends positions
// through the world, then reads the platform's updating state, the recorded alerts or what a
// listener collected. Work that waits on the virtual clock happens when the test calls
// time.runDue().
struct RecordedPositions
{
    // The connection lasts as long as the manager, not the recorder, so the recorder must stay
    // alive and in place while positions can still arrive.
    void listen(LocationManager& manager)
    {
        QObject::connect(&manager, &LocationManager::userLocationUpdated, &manager,
                         [this](const Location& location) { positions.append(location); });
    }
    QList<Location> positions;
};

class LocationManagerTest : public SimulatedWorldTest
{
protected:
    const SimulatedLocationManager& platform() const
    {
        // The cast is unchecked and relies on the world having made the simulated manager that the
        // service was given.
        return static_cast<const SimulatedLocationManager&>(service.locationManager);
    }

    // Declared before the service, which takes a reference to it, so it is built first and
    // destroyed last.
    std::unique_ptr<PlatformLocationManager> positions = world.makeLocationManager();
    LocationManager service{*positions, &alerts};
};

TEST_F(LocationManagerTest, StartsNoUpdatesBeforeThePermissionIsKnown)
{
    EXPECT_FALSE(platform().isUpdating());
    // Checking again after the due work has run also catches a start that was only queued.
    time.runDue();
    EXPECT_FALSE(platform().isUpdating());
}

TEST_F(LocationManagerTest, StartsUpdatesByItselfWhenPermissionIsAlreadyGiven)
{
    world.setPositionsPermission(PositionsPermission::permitted);
    // Made after the permission was given, so no later change can trigger the start: the new
    // service has to find the permission itself.
    const std::unique_ptr<PlatformLocationManager> fresh = world.makeLocationManager();
    LocationManager later(*fresh, &alerts);
    time.runDue();
    EXPECT_TRUE(static_cast<const SimulatedLocationManager&>(*fresh).isUpdating());
}

TEST_F(LocationManagerTest, AnotherOwnerOfTheSharedServiceNeedsNoNewAnswer)
{
    time.runDue();
    world.setPositionsPermission(PositionsPermission::permitted);
    EXPECT_TRUE(platform().isUpdating());
    // Another owner made later joins what flows, without a report of its own.
    LocationManager second(*positions, &alerts);
    time.runDue();
    RecordedPositions listener;
    listener.listen(second);
    world.updatePositions({Location{4, 4}});
    EXPECT_EQ(listener.positions, QList<Location>{(Location{4, 4})});
}

struct RuleCase
{
    const char* label;
    PositionsPermission permission;
    // When false, viewControllerToShow stays unset, and a refusal is then expected to raise no
    // alert.
    bool withScreen;
    bool updating;
    bool alerted;
};

class AuthorizationRule : public LocationManagerTest, public ::testing::WithParamInterface<RuleCase>
{};

TEST_P(AuthorizationRule, ActsOnThePermissionWhenCheckedAndWhenItChanges)
{
    const RuleCase& c = GetParam();
    QObject screen;
    if (c.withScreen) {
        // Set before the permission changes, because the alert raised by that change already needs
        // the screen.
        service.viewControllerToShow = &screen;
    }
    world.setPositionsPermission(c.permission); // the service's signal
    EXPECT_EQ(platform().isUpdating(), c.updating) << "callback";
    service.checkLocationAuthorization();
    EXPECT_EQ(platform().isUpdating(), c.updating) << "check";
    // Each time: the signal and the check both show it again.
    EXPECT_EQ(alerts.locationAlerts.size(), c.alerted ? 2 : 0);
    if (c.alerted) {
        EXPECT_EQ(alerts.locationAlerts.constFirst(), &screen);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, AuthorizationRule,
    ::testing::Values(RuleCase{"refused", PositionsPermission::refused, true, false, true},
                      RuleCase{"refused without screen", PositionsPermission::refused, false, false,
                               false},
                      RuleCase{"permitted", PositionsPermission::permitted, true, true, false},
                      RuleCase{"unknown", PositionsPermission::unknown, true, false, false}),
    LabelName());

TEST_F(LocationManagerTest, DistanceIsExactlyZeroBeforeThePositionIsKnown)
{
    world.setPositionsPermission(PositionsPermission::permitted);
    // No position has been sent yet, so the permission alone must not produce a distance.
    EXPECT_EQ(service.distanceFromUser(52.52, 13.405), 0.0);
}

TEST_F(LocationManagerTest, DistanceIsMeasuredFromTheUsersPosition)
{
    world.setPositionsPermission(PositionsPermission::permitted);
    world.updatePositions({Location{52.5200, 13.4050}});
    // One thousandth of a degree of latitude is about 111 m.
    EXPECT_NEAR(service.distanceFromUser(52.5210, 13.4050), 111.3, 0.5);
    EXPECT_EQ(service.distanceFromUser(52.5200, 13.4050), 0.0);
}

TEST_F(LocationManagerTest, OnlyTheNewestOfSeveralPositionsReachesTheListener)
{
    RecordedPositions listener;
    listener.listen(service);
    world.setPositionsPermission(PositionsPermission::permitted);
    // All three arrive in one batch and the last counts as the newest. Comparing the whole list
    // also fails if the earlier two were signalled before it.
    world.updatePositions({Location{1, 1}, Location{2, 2}, Location{3, 3}});
    EXPECT_EQ(listener.positions, QList<Location>{(Location{3, 3})});
}

TEST_F(LocationManagerTest, WithoutAListenerPositionsAreDropped)
{
    world.setPositionsPermission(PositionsPermission::permitted);
    world.updatePositions({Location{1, 1}});
    // Connected only after the position has gone through, so an empty list shows that it is not
    // replayed, while the platform manager still holds it.
    RecordedPositions listener;
    listener.listen(service);
    EXPECT_TRUE(listener.positions.isEmpty());
    EXPECT_EQ(platform().location(), (Location{1, 1}));
}

} // namespace
