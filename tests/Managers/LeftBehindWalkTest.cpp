// Walks through the simulated radio and positions, in virtual time, with the real managers of the
// device pipeline scanning in the default bursts (10 s in every 60 s): what a person is told, and
// when.

#include "Managers/DevicePipeline.h"
#include "Managers/DeviceRepository.h"
#include "Managers/NotificationSaveDeviceManager.h"
#include "Managers/ScanSchedule.h"
#include "Platform/Simulated/InMemoryNotificationCenter.h"
#include "Platform/Simulated/InMemorySettingsStore.h"
#include "Platform/Simulated/ScenarioParser.h"
#include "Platform/Simulated/ScenarioPlayer.h"
#include "Platform/Simulated/SimulatedWorld.h"
#include "Platform/Simulated/VirtualTime.h"
#include "TestSupport.h"

#include <QGeoCoordinate>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

const QGeoCoordinate home(52.52, 13.405);
const QString buds = QStringLiteral("A0000000-0000-4000-8000-000000000001");
/// Seconds between two fixes, as a phone's positioning service gives them on the move.
constexpr double fixEvery = 2;

/// A scenario's timeline, written as the person lives it.
class Timeline
{
public:
    Timeline& event(double at, const QString& json)
    {
        m_events.append(QStringLiteral(R"({"at": %1, %2})").arg(at).arg(json));
        return *this;
    }

    /// One fix `metres` north of home, within `accuracy` metres where given.
    Timeline& fix(double at, double metres, std::optional<double> accuracy = std::nullopt)
    {
        const QGeoCoordinate where = home.atDistanceAndAzimuth(metres, 0);
        QString position = QStringLiteral(R"("latitude": %1, "longitude": %2)")
                               .arg(where.latitude(), 0, 'f', 9)
                               .arg(where.longitude(), 0, 'f', 9);
        if (accuracy) {
            position += QStringLiteral(R"(, "accuracy": %1)").arg(*accuracy);
        }
        return event(at, QStringLiteral(R"("position": {%1})").arg(position));
    }

    /// Fixes from `from` to `to` seconds, staying `metres` north of home.
    Timeline& stay(double from, double to, double metres)
    {
        for (double at = from; at <= to; at += fixEvery) {
            fix(at, metres);
        }
        return *this;
    }

    /// A ride north (or south, for a negative speed) at `speed` metres a second from `metres`
    /// north of home, from `from` to `to` seconds.
    Timeline& ride(double from, double to, double metres, double speed)
    {
        for (double at = from; at <= to; at += fixEvery) {
            fix(at, metres + speed * (at - from));
        }
        return *this;
    }

    /// The watched device advertises once a second from `from`, and falls silent at `to`.
    Timeline& advertise(double from, double to)
    {
        event(from, QStringLiteral(R"("advertisement": {"id": "%1", "name": "Buds", "rssi": -60,
                                   "every": 1})")
                        .arg(buds));
        return event(to, QStringLiteral(R"("silent": {"id": "%1"})").arg(buds));
    }

    QByteArray json() const
    {
        return QStringLiteral(R"({"events": [
            {"at": 0, "bluetooth": "poweredOn"}, {"at": 0, "location": "authorizedAlways"}, %1]})")
            .arg(m_events.join(QStringLiteral(", ")))
            .toUtf8();
    }

private:
    QStringList m_events;
};

struct WalkCase
{
    const char* label;
    Timeline timeline;
    double seconds;
    int alerts;
    int notices;
    /// For each alert: when the second fix clearly beyond the radius came. The alert is sent
    /// within one burst period after it.
    QList<double> confirmedAt;
};

/// A bus at 10 m/s for 3 km, boarded 20 s after the walk begins; its fixes begin 10 m along, so
/// that none falls on the radius itself.
constexpr double busSpeed = 10;
constexpr double boarding = 20;
constexpr double arrival = boarding + 3000 / busSpeed;

WalkCase strayFix()
{
    Timeline walk;
    walk.advertise(1, 15).stay(0, 98, 0).fix(100, 600).stay(102, 200, 0);
    return {"a stray fix 600 m away and back", walk, 220, 0, 0, {}};
}

WalkCase pocketOnTheBus()
{
    Timeline walk;
    walk.advertise(1, arrival + 100).stay(0, boarding - fixEvery, 0);
    walk.ride(boarding, arrival, 10, busSpeed).stay(arrival + fixEvery, arrival + 100, 3000);
    return {"the device in a pocket on the bus", walk, arrival + 120, 0, 0, {}};
}

WalkCase silentAtHome()
{
    Timeline walk;
    walk.advertise(1, 15).stay(0, boarding - fixEvery, 0);
    walk.ride(boarding, arrival, 10, busSpeed).stay(arrival + fixEvery, arrival + 100, 3000);
    // Beyond 300 m from 50 s on; confirmed by the fix 10 s later.
    return {"the device left silent at home on the bus", walk, arrival + 120, 1, 0, {60}};
}

WalkCase bluetoothOff()
{
    Timeline walk;
    walk.advertise(1, 15).event(30, QStringLiteral(R"("bluetooth": "poweredOff")"));
    walk.stay(0, boarding - fixEvery, 0).ride(boarding, arrival, 10, busSpeed);
    walk.stay(arrival + fixEvery, arrival + 100, 3000);
    return {"Bluetooth switched off on the walk", walk, arrival + 120, 0, 1, {}};
}

WalkCase poorFix()
{
    Timeline walk;
    walk.advertise(1, 15).stay(0, 98, 0);
    for (double at = 100; at <= 140; at += fixEvery) {
        walk.fix(at, 350, 200);
    }
    walk.stay(142, 240, 0);
    return {"fixes 350 m away within 200 m", walk, 260, 0, 0, {}};
}

WalkCase heardAgain()
{
    // Away on the bus; at the far end someone hands the device over (heard in the burst at 420 s);
    // the ride back leaves it there. Beyond the radius again from 481 s on, in the burst that
    // began at 480 s: only the next one has looked.
    Timeline walk;
    walk.advertise(1, 15).stay(0, boarding - fixEvery, 0);
    walk.ride(boarding, arrival, 10, busSpeed).stay(arrival + fixEvery, 448, 3000);
    walk.advertise(400, 440).ride(451, 751, 2990, -busSpeed).stay(753, 800, 0);
    return {"the device heard again, then left again", walk, 820, 2, 0, {60, 491}};
}

class LeftBehindWalk : public ::testing::TestWithParam<WalkCase>
{
protected:
    struct Sent
    {
        NotificationRequest request;
        double at;
    };

    /// Plays the walk for its seconds; every notification with the moment it was sent.
    QList<Sent> play(const WalkCase& walk)
    {
        ScenarioParser::Result parsed =
            ScenarioParser::parse(walk.timeline.json(), QStringLiteral("walk.json"));
        if (!parsed.scenario) {
            ADD_FAILURE() << parsed.error.toStdString();
            return {};
        }
        EXPECT_FALSE(devices.openStore());
        const std::unique_ptr<DeviceRepository> repository = devices.makeRepository();
        EXPECT_TRUE(
            repository->add(Device(QUuid::fromString(buds), QStringLiteral("Buds"), std::nullopt,
                                   Location(home.latitude(), home.longitude()))));
        devices.notifyLists().addNotify(buds);
        devices.deviceManager();
        devices.leftBehindChecker();
        ScenarioPlayer player(std::move(*parsed.scenario), world, time);
        player.start();

        QList<Sent> sent;
        for (double at = 0; at < walk.seconds; ++at) {
            time.advance(1s);
            for (qsizetype i = sent.size(); i < center.delivered().size(); ++i) {
                const NotificationRequest& request = center.delivered()[i];
                sent.append({request, at + 1 - double(request.delay.count()) / 1000});
            }
        }
        return sent;
    }

    VirtualTime time;
    SimulatedWorld world{time};
    InMemorySettingsStore settings;
    InMemoryNotificationCenter center{time};
    QTemporaryDir folder;
    DevicePipeline devices{{
        .scheduler = time,
        .clock = time,
        .settings = settings,
        .store = DeviceDatabase(folder.filePath(QStringLiteral("Wendlebrook.sqlite"))),
        .radio = {.makeCentralManager = [this] { return world.makeCentralManager(); },
                  .makeLocationManager = [this] { return world.makeLocationManager(); }},
        .notificationCenter = &center,
    }};
};

TEST_P(LeftBehindWalk, AlertsOnlyForADeviceTheRadioLookedForAndDidNotHear)
{
    const WalkCase& walk = GetParam();
    const QList<Sent> sent = play(walk);
    QList<double> alerts;
    QStringList notices;
    for (const Sent& notification : sent) {
        if (notification.request.subtitle.contains(QStringLiteral("Buds"))) {
            alerts.append(notification.at);
        } else {
            notices.append(notification.request.subtitle);
        }
    }
    EXPECT_EQ(alerts.size(), walk.alerts) << "sent at " << ::testing::PrintToString(alerts);
    EXPECT_EQ(notices.size(), walk.notices);
    for (const QString& notice : notices) {
        EXPECT_TRUE(notice.startsWith(QStringLiteral("Bluetooth is off:"))) << notice.toStdString();
    }
    const double period = std::chrono::duration<double>(ScanBursts().period).count();
    for (qsizetype i = 0; i < std::min(alerts.size(), walk.confirmedAt.size()); ++i) {
        EXPECT_GE(alerts[i], walk.confirmedAt[i]) << "alert " << i;
        EXPECT_LE(alerts[i], walk.confirmedAt[i] + period) << "alert " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Walks, LeftBehindWalk,
                         ::testing::Values(strayFix(), pocketOnTheBus(), silentAtHome(),
                                           bluetoothOff(), poorFix(), heardAgain()),
                         LabelName());

} // namespace
