// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Managers/LocationManager.h"

#include "PipelineFixture.h"
#include "TestSupport.h"

namespace {

struct RecordedPositions : LocationManagerDelegate
{
    void userLocationDidUpdate(const Location& location) override { positions.append(location); }
    QList<Location> positions;
};

class LocationManagerTest : public SimulatedWorldTest
{
protected:
    const SimulatedLocationManager& platform() const
    {
        return static_cast<const SimulatedLocationManager&>(*service.locationManager);
    }

    LocationManager service{world.makeLocationManager(), &alerts};
};

TEST_F(LocationManagerTest, AsksForPermissionAtAllTimesAndBackgroundUpdatesWhenMade)
{
    EXPECT_EQ(platform().authorizationRequests(), 1);
    EXPECT_TRUE(platform().allowsBackgroundUpdates());
    EXPECT_FALSE(platform().isUpdating());
}

TEST_F(LocationManagerTest, StartsUpdatesByItselfWhenPermissionIsAlreadyGiven)
{
    world.setAuthorization(AuthorizationStatus::authorizedAlways);
    LocationManager later(world.makeLocationManager(), &alerts);
    time.runDue();
    EXPECT_TRUE(static_cast<const SimulatedLocationManager&>(*later.locationManager).isUpdating());
}

struct RuleCase
{
    const char* label;
    AuthorizationStatus status;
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
        service.viewControllerToShow = &screen;
    }
    world.setAuthorization(c.status); // the platform's callback
    EXPECT_EQ(platform().isUpdating(), c.updating) << "callback";
    service.checkLocationAuthorization();
    EXPECT_EQ(platform().isUpdating(), c.updating) << "check";
    // Each time: the callback and the check both show it again.
    EXPECT_EQ(alerts.locationAlerts.size(), c.alerted ? 2 : 0);
    if (c.alerted) {
        EXPECT_EQ(alerts.locationAlerts.constFirst(), &screen);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, AuthorizationRule,
    ::testing::Values(
        RuleCase{"denied", AuthorizationStatus::denied, true, false, true},
        RuleCase{"denied without screen", AuthorizationStatus::denied, false, false, false},
        RuleCase{"always", AuthorizationStatus::authorizedAlways, true, true, false},
        RuleCase{"when in use", AuthorizationStatus::authorizedWhenInUse, true, true, false},
        RuleCase{"not determined", AuthorizationStatus::notDetermined, true, false, false},
        RuleCase{"restricted", AuthorizationStatus::restricted, true, false, false}),
    LabelName());

TEST_F(LocationManagerTest, DistanceIsExactlyZeroBeforeThePositionIsKnown)
{
    world.setAuthorization(AuthorizationStatus::authorizedAlways);
    EXPECT_EQ(service.distanceFromUser(52.52, 13.405), 0.0);
    EXPECT_EQ(platform().desiredAccuracy(), PlatformLocationManager::Accuracy::best);
}

TEST_F(LocationManagerTest, DistanceIsMeasuredFromTheUsersPosition)
{
    world.setAuthorization(AuthorizationStatus::authorizedAlways);
    world.updatePositions({Location{52.5200, 13.4050}});
    // One thousandth of a degree of latitude is about 111 m.
    EXPECT_NEAR(service.distanceFromUser(52.5210, 13.4050), 111.3, 0.5);
    EXPECT_EQ(service.distanceFromUser(52.5200, 13.4050), 0.0);
}

TEST_F(LocationManagerTest, OnlyTheNewestOfSeveralPositionsReachesTheListener)
{
    RecordedPositions listener;
    service.delegate = &listener;
    world.setAuthorization(AuthorizationStatus::authorizedAlways);
    world.updatePositions({Location{1, 1}, Location{2, 2}, Location{3, 3}});
    EXPECT_EQ(listener.positions, QList<Location>{(Location{3, 3})});
}

TEST_F(LocationManagerTest, WithoutAListenerPositionsAreDropped)
{
    world.setAuthorization(AuthorizationStatus::authorizedAlways);
    world.updatePositions({Location{1, 1}});
    RecordedPositions listener;
    service.delegate = &listener;
    EXPECT_TRUE(listener.positions.isEmpty());
    EXPECT_EQ(platform().location(), (Location{1, 1}));
}

} // namespace
