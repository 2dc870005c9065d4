// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Linux/QtLocationManager.h"

#include "Managers/LocationManager.h"
#include "Managers/PipelineFixture.h"
#include "Platform/Linux/PositionSources.h"
#include "Support/PrivateBus.h"
#include "TestSupport.h"

#include <functional>

#include <QGeoPositionInfoSource>

#include <gtest/gtest.h>

namespace {

// The source folder is compiled in as a string literal and joined to the rest, so the track is
// found from any working directory.
const QString track =
    QStringLiteral(WENDLEBROOK_SOURCE_DIR "/tests/Platform/Linux/fixtures/walk.nmea");

struct RecordedPositions
{
    explicit RecordedPositions(LocationManager& manager)
    {
        // Appends every position reported, in order, so the test can compare the track fix by fix.
        QObject::connect(&manager, &LocationManager::userLocationUpdated, &manager,
                         [this](const Location& location) { positions.append(location); });
    }
    QList<Location> positions;
};

TEST(NmeaTrack, IsReplayedIntoTheListener)
{
    QString error;
    // Returns null on failure and explains it in `error`, which the assertion then prints.
    QGeoPositionInfoSource* source = PositionSources::nmeaTrack(track, &error);
    ASSERT_TRUE(source) << error.toStdString();
    QtLocationManager positions(source);
    LocationManager service(positions);
    RecordedPositions listener(service);

    ASSERT_TRUE(waitUntil([&] { return listener.positions.size() == 3; }))
        << listener.positions.size();
    // Each fix lies 0.001 degrees further north and east. The two steps make 222 m northwards but
    // only 136 m eastwards, since a degree of longitude shrinks with the cosine of the latitude,
    // about 0.61 here.
    const QList<Location> expected{{52.52, 13.405}, {52.521, 13.406}, {52.522, 13.407}};
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // A tolerance of 1e-9 degrees is about a tenth of a millimetre, so this allows for
        // rounding only.
        EXPECT_NEAR(listener.positions[i].latitude, expected[i].latitude, 1e-9) << i;
        EXPECT_NEAR(listener.positions[i].longitude, expected[i].longitude, 1e-9) << i;
    }
    // From the last fix back to the first: 222 m north and 136 m east.
    EXPECT_NEAR(service.distanceFromUser(52.52, 13.405), 260.3, 1.0);
}

TEST(NmeaTrack, UnreadableFileIsRefusedWithItsName)
{
    QString error;
    const QString missing = QStringLiteral("/nonexistent/walk.nmea");
    EXPECT_EQ(PositionSources::nmeaTrack(missing, &error), nullptr);
    EXPECT_TRUE(error.contains(missing)) << error.toStdString();
}

/// A positioning service that refuses access as soon as updates are asked for.
class RefusingSource : public QGeoPositionInfoSource
{
public:
    RefusingSource()
        : QGeoPositionInfoSource(nullptr)
    {}
    // The error is emitted from within the call, so a listener hears of the refusal before
    // `startUpdates` has returned.
    void startUpdates() override { emit errorOccurred(AccessError); }
    void stopUpdates() override {}
    void requestUpdate(int) override {}
    // An invalid position: this source has no earlier fix to offer.
    QGeoPositionInfo lastKnownPosition(bool) const override { return {}; }
    PositioningMethods supportedPositioningMethods() const override
    {
        return AllPositioningMethods;
    }
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override { return AccessError; }
};

struct PermissionCase
{
    const char* label;
    // A function and not a finished source, because parameters are built before the tests run. The
    // source is made inside the test that uses it.
    std::function<QGeoPositionInfoSource*()> source;
    bool denied;
};

class Permission : public ::testing::TestWithParam<PermissionCase>
{};

TEST_P(Permission, IsDeniedWhenTheServiceIsMissingOrRefuses)
{
    RecordedAlerts alerts;
    QObject screen;
    QtLocationManager platform(GetParam().source());
    LocationManager service(platform, &alerts);
    // Set before the event loop first runs in the wait below, so the alert has a screen to appear
    // on when the first report comes.
    service.viewControllerToShow = &screen;
    // The first report comes soon after the manager is made: updates start on it when allowed,
    // and a refusal shows the alert.
    ASSERT_TRUE(waitUntil([&] {
        // The two outcomes show themselves differently: a refusal by its alert, a permission by
        // updates that have started.
        return GetParam().denied ? !alerts.locationAlerts.isEmpty() : platform.isUpdating();
    }));

    EXPECT_EQ(platform.permission() == PositionsPermission::refused, GetParam().denied);
    // The list holds exactly one entry after a refusal, so the alert was shown once and on the
    // screen set above.
    EXPECT_EQ(alerts.locationAlerts,
              GetParam().denied ? QList<QObject*>{&screen} : QList<QObject*>{});
    if (GetParam().denied) {
        // Without a position of the user the distance is reported as 0.
        EXPECT_EQ(service.distanceFromUser(52.52, 13.405), 0);
    }
}

// A missing service and one that refuses have to look the same to the user; the recorded track is
// the counterpart in which updates start and no alert appears.
INSTANTIATE_TEST_SUITE_P(
    Sources, Permission,
    ::testing::Values(
        PermissionCase{"no positioning service", [] { return nullptr; }, true},
        PermissionCase{"service refuses access", [] { return new RefusingSource; }, true},
        PermissionCase{"recorded track", [] { return PositionSources::nmeaTrack(track, nullptr); },
                       false}),
    LabelName());

} // namespace
