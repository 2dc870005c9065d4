// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Walks through the simulated radio and positions, in virtual time, with the real managers of the
// device pipeline scanning in the default bursts (10 s in every 60 s), or without pause: what a
// person is told, and when. No walk is quiet: at home, on the street, on the bus and at the office
// the radio hears other people's devices too, as it does everywhere.

#include "Managers/AlertSnoozes.h"
#include "Managers/AppSettings.h"
#include "Managers/DeviceHasLeftUserRegionChecker.h"
#include "Managers/DeviceManager.h"
#include "Managers/DevicePipeline.h"
#include "Managers/DeviceRepository.h"
#include "Managers/LeftBehindResponses.h"
#include "Managers/NotificationManager.h"
#include "Managers/NotificationSaveDeviceManager.h"
#include "Managers/QuietHours.h"
#include "Managers/SafePlaces.h"
#include "Managers/ScanSchedule.h"
#include "Managers/SettingsKeys.h"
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

    /// Someone else's device, `name`, heard every `every` seconds from `from` until `to`.
    Timeline& other(const char* name, double from, double to, double every = 1)
    {
        const QString id =
            QStringLiteral("C0000000-0000-4000-8000-%1").arg(++m_others, 12, 10, QLatin1Char('0'));
        event(from, QStringLiteral(R"("advertisement": {"id": "%1", "name": "%2", "rssi": -75,
                                   "every": %3})")
                        .arg(id, QString::fromUtf8(name))
                        .arg(every));
        return event(to, QStringLiteral(R"("silent": {"id": "%1"})").arg(id));
    }

    /// The television and the neighbour's phone, heard from `from` until `to`.
    Timeline& atHome(double from, double to)
    {
        return other("Living Room TV", from, to).other("Neighbour's Phone", from, to, 2);
    }

    /// People walking past, one every five seconds, each heard for four seconds.
    Timeline& passersBy(double from, double to)
    {
        for (double at = from; at + 4 <= to; at += 5) {
            other("Passer-by's Phone", at, at + 4);
        }
        return *this;
    }

    /// A crowd on a bus or a train: phones, a watch and earbuds heard all the way, and people
    /// getting on and off.
    Timeline& crowd(double from, double to)
    {
        other("Commuter's Phone", from, to).other("Running Watch", from, to, 2);
        return other("Pods Pro", from, to).passersBy(from, to);
    }

    /// Colleagues' devices at the office.
    Timeline& atTheOffice(double from, double to)
    {
        other("Work Laptop", from, to, 2).other("Desk Speaker", from, to, 3);
        return other("Colleague's Phone", from, to);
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
    int m_others = 0;
};

/// What the person answers to the latest alert.
enum class Answer { snoozeHour, untilBack, leaveHere };

/// What the person set up before the walk, and did on it.
struct Safeguards
{
    /// Safe places, by their centre's metres north of home, for the watched device or another.
    struct Place
    {
        double metres;
        double radius;
        std::optional<QString> device;
    };
    QList<Place> places;
    /// Quiet hours from and to these seconds of the walk (to the minute).
    std::optional<std::pair<double, double>> quietHours;
    /// At this second, this answer to the latest alert.
    std::optional<std::pair<double, Answer>> answer;
    /// At this second, the action shown with this text on the latest alert: the text itself
    /// comes back as the key where no action shows it; empty for a tap.
    std::optional<std::pair<double, QString>> chosen = std::nullopt;
    /// At this second, the radius in the settings becomes these metres.
    std::optional<std::pair<double, int>> radius = std::nullopt;

    static Safeguards place(double metres, double radius = SafePlace::defaultRadius,
                            std::optional<QString> device = buds)
    {
        return {{{metres, radius, std::move(device)}}, std::nullopt, std::nullopt};
    }
    static Safeguards quiet(double from, double to)
    {
        return {{}, std::pair(from, to), std::nullopt};
    }
    static Safeguards answering(double at, Answer answer)
    {
        return {{}, std::nullopt, std::pair(at, answer)};
    }
    static Safeguards choosing(double at, const char* action)
    {
        return {{}, std::nullopt, std::nullopt, std::pair(at, QString::fromUtf8(action))};
    }
    static Safeguards radiusFrom(double at, int metres)
    {
        return {{}, std::nullopt, std::nullopt, std::nullopt, std::pair(at, metres)};
    }
};

struct WalkCase
{
    const char* label;
    Timeline timeline;
    double seconds;
    int alerts;
    int notices;
    /// For each alert: when the second fix clearly beyond the radius came, or the moment it was
    /// held back to. The alert is sent within one burst period after it.
    QList<double> confirmedAt;
    Safeguards safeguards = {{}, std::nullopt, std::nullopt};
    /// The window shows the scan list all along.
    bool windowOnTheScanList = false;
    /// Metres north of home where the watched device was last heard, where the map shows it.
    std::optional<double> lastHeardAt = std::nullopt;
    /// The alerts while the radio scans without pause, where it hears what falls between bursts.
    std::optional<int> alertsWithoutPause = std::nullopt;

    friend void PrintTo(const WalkCase& walk, std::ostream* out) { *out << walk.label; }
};

/// A bus at 10 m/s for 3 km, boarded 20 s after the walk begins; its fixes begin 10 m along, so
/// that none falls on the radius itself.
constexpr double busSpeed = 10;
constexpr double boarding = 20;
constexpr double arrival = boarding + 3000 / busSpeed;

/// At home until boarding, on a crowded bus, then at the office until `until`.
Timeline& commute(Timeline& walk, double until)
{
    return walk.atHome(0, boarding).crowd(boarding, arrival).atTheOffice(arrival, until);
}

WalkCase strayFix()
{
    Timeline walk;
    walk.advertise(1, 15).stay(0, 98, 0).fix(100, 600).stay(102, 200, 0).atHome(0, 220);
    return {"a stray fix 600 m away and back", walk, 220, 0, 0, {}};
}

WalkCase pocketOnTheBus()
{
    Timeline walk;
    walk.advertise(1, arrival + 100).stay(0, boarding - fixEvery, 0);
    walk.ride(boarding, arrival, 10, busSpeed).stay(arrival + fixEvery, arrival + 100, 3000);
    commute(walk, arrival + 120);
    return {"the device in a pocket on the bus", walk, arrival + 120, 0, 0, {}};
}

WalkCase silentAtHome()
{
    Timeline walk;
    walk.advertise(1, 15).stay(0, boarding - fixEvery, 0);
    walk.ride(boarding, arrival, 10, busSpeed).stay(arrival + fixEvery, arrival + 100, 3000);
    commute(walk, arrival + 120);
    // Beyond 300 m from 50 s on; confirmed by the fix 10 s later.
    return {"the device left silent at home on the bus", walk, arrival + 120, 1, 0, {60}};
}

WalkCase bluetoothOff()
{
    Timeline walk;
    walk.advertise(1, 15).event(30, QStringLiteral(R"("bluetooth": "poweredOff")"));
    walk.stay(0, boarding - fixEvery, 0).ride(boarding, arrival, 10, busSpeed);
    walk.stay(arrival + fixEvery, arrival + 100, 3000);
    commute(walk, arrival + 120);
    return {"Bluetooth switched off on the walk", walk, arrival + 120, 0, 1, {}};
}

WalkCase poorFix()
{
    Timeline walk;
    walk.advertise(1, 15).stay(0, 98, 0);
    for (double at = 100; at <= 140; at += fixEvery) {
        walk.fix(at, 350, 200);
    }
    walk.stay(142, 240, 0).atHome(0, 260);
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
    commute(walk, 450).crowd(450, 752).atHome(752, 820);
    return {"the device heard again, then left again", walk, 820, 2, 0, {60, 491}};
}

/// Out on the bus, with the device left silent at home, back home at `arrival` + 80 s, where it
/// advertises; out on the bus again if `again`.
Timeline returnTrip(bool again)
{
    const double back = arrival + 80;
    const double home = back + 300 / busSpeed + 3000 / busSpeed;
    Timeline walk;
    walk.advertise(1, 15).stay(0, boarding - fixEvery, 0);
    walk.ride(boarding, arrival, 10, busSpeed).stay(arrival + fixEvery, back, 3000);
    walk.ride(back + fixEvery, home, 3000, -busSpeed).stay(home + fixEvery, home + 60, 0);
    commute(walk, back).crowd(back, home);
    if (again) {
        walk.advertise(home, home + 30);
        walk.ride(home + 62, home + 362, 10, busSpeed).stay(home + 364, home + 500, 3000);
        walk.atHome(home, home + 62).crowd(home + 62, home + 362).atTheOffice(home + 362, 1300);
    } else {
        walk.advertise(home, home + 300).atHome(home, 1300);
    }
    return walk;
}

/// The walk of `returnTrip(true)` alerts at these seconds.
const QList<double> twoDepartures{60, 803};
/// On that walk the device is back home for 30 s between two bursts: scanning without pause
/// hears it, so that an alert put off until it is back comes again at the second departure.
constexpr int backBetweenBursts = 2;

QList<WalkCase> safeguardedWalks()
{
    const WalkCase left = silentAtHome();
    const WalkCase heard = heardAgain();
    const Timeline twice = returnTrip(true);
    const double hour = 3600;
    return {
        {"a safe place for the device at home",
         left.timeline,
         left.seconds,
         0,
         0,
         {},
         Safeguards::place(100)},
        {"a safe place for every device at home",
         left.timeline,
         left.seconds,
         0,
         0,
         {},
         Safeguards::place(0, SafePlace::defaultRadius, std::nullopt)},
        {"a safe place at home for another device",
         left.timeline,
         left.seconds,
         1,
         0,
         {60},
         Safeguards::place(0, SafePlace::defaultRadius,
                           QStringLiteral("A0000000-0000-4000-8000-000000000002"))},
        {"a safe place that ends short of home",
         left.timeline,
         left.seconds,
         1,
         0,
         {60},
         Safeguards::place(200, 190)},
        {"two departures without answering", twice, 1300, 2, 0, twoDepartures},
        {"left here at the first alert, then left again",
         twice,
         1300,
         1,
         0,
         {60},
         Safeguards::answering(100, Answer::leaveHere)},
        {"snoozed for an hour while still away",
         left.timeline,
         hour + 400,
         2,
         0,
         {60, 100 + hour},
         Safeguards::answering(100, Answer::snoozeHour)},
        {"snoozed for an hour, handed over and left again within it",
         heard.timeline,
         heard.seconds,
         1,
         0,
         {60},
         Safeguards::answering(100, Answer::snoozeHour)},
        {"until it is back, and it is not",
         twice,
         1300,
         1,
         0,
         {60},
         Safeguards::answering(100, Answer::untilBack),
         false,
         std::nullopt,
         backBetweenBursts},
        {"until it is back, handed over and left again", heard.timeline, heard.seconds, 2, 0,
         heard.confirmedAt, Safeguards::answering(100, Answer::untilBack)},
        {"quiet hours until five minutes in",
         left.timeline,
         left.seconds,
         1,
         0,
         {300},
         Safeguards::quiet(-3600, 300)},
        {"quiet hours over the whole trip home",
         returnTrip(false),
         1300,
         0,
         0,
         {},
         Safeguards::quiet(-3600, 1200)},
        {"quiet hours from the night before, past midnight",
         left.timeline,
         left.seconds,
         1,
         0,
         {300},
         Safeguards::quiet(-13 * 3600, 300)},
        // The radius set in Settings while the check runs holds from the next fix on.
        {"the radius raised to 5 km as the walk begins",
         left.timeline,
         left.seconds,
         0,
         0,
         {},
         Safeguards::radiusFrom(1, 5000)},
        {"the radius raised to 5 km after the first alert",
         twice,
         1300,
         1,
         0,
         {60},
         Safeguards::radiusFrom(100, 5000)},
    };
}

/// Answered on the notification itself, as the person taps it.
QList<WalkCase> answeredOnTheNotification()
{
    const WalkCase left = silentAtHome();
    const WalkCase heard = heardAgain();
    const Timeline twice = returnTrip(true);
    const double hour = 3600;
    return {
        {"Leave It Here, then left again",
         twice,
         1300,
         1,
         0,
         {60},
         Safeguards::choosing(100, "Leave It Here")},
        {"Snooze 1 Hour while still away",
         left.timeline,
         hour + 400,
         2,
         0,
         {60, 100 + hour},
         Safeguards::choosing(100, "Snooze 1 Hour")},
        {"Until It Is Back, and it is not",
         twice,
         1300,
         1,
         0,
         {60},
         Safeguards::choosing(100, "Until It Is Back"),
         false,
         std::nullopt,
         backBetweenBursts},
        {"Until It Is Back, handed over and left again", heard.timeline, heard.seconds, 2, 0,
         heard.confirmedAt, Safeguards::choosing(100, "Until It Is Back")},
        // What the service may send besides: none of it keeps an alert back.
        {"a tap", twice, 1300, 2, 0, twoDepartures, Safeguards::choosing(100, "")},
        {"an unknown key", twice, 1300, 2, 0, twoDepartures,
         Safeguards::choosing(100, "leave-it-there")},
        {"a key in upper case", twice, 1300, 2, 0, twoDepartures,
         Safeguards::choosing(100, "LEAVE-IT-HERE")},
    };
}

/// How the radio scans on a walk.
enum class Scanning {
    /// The watcher's default bursts.
    bursts,
    /// Bursts as long as their period, set in the settings file.
    withoutPause,
};

/// Plays walks through the device pipeline on the simulated world, in virtual time.
class WalkPlayer
{
public:
    struct Sent
    {
        NotificationRequest request;
        double at;
    };

    explicit WalkPlayer(Scanning scanning = Scanning::bursts)
        : m_scanning(scanning)
    {}

    /// The list the scan screen would show at the end of the walk.
    const DeviceManager::DeviceList& lastList() const { return m_lastList; }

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
        const Safeguards& safeguards = walk.safeguards;
        for (const Safeguards::Place& place : safeguards.places) {
            const QGeoCoordinate centre = home.atDistanceAndAzimuth(place.metres, 0);
            devices.safePlaces().add({
                .id = {},
                .name = QStringLiteral("Home"),
                .centre = Location(centre.latitude(), centre.longitude()),
                .radius = place.radius,
                .device = place.device ? std::optional(QUuid(*place.device)) : std::nullopt,
            });
        }
        if (safeguards.quietHours) {
            const auto timeOfDay = [this](double seconds) {
                return time.now().addSecs(qint64(seconds)).toLocalTime().time();
            };
            QuietHours::save(settings, QuietHours{timeOfDay(safeguards.quietHours->first),
                                                  timeOfDay(safeguards.quietHours->second)});
        }
        devices.deviceManager();
        devices.leftBehindChecker();
        // The scan list on screen, as in the window: it takes every list, and the radio scans
        // without pause.
        std::unique_ptr<QObject> listed;
        std::optional<ScanSchedule::LiveView> scanList;
        if (walk.windowOnTheScanList) {
            listed =
                connected(&devices.deviceManager(), &DeviceManager::devicesChanged,
                          [this](const DeviceManager::DeviceList& list) { m_lastList = list; });
            scanList.emplace(devices.scanSchedule().showLiveDevices());
        }
        ScenarioPlayer player(std::move(*parsed.scenario), world, time);
        player.start();

        QList<Sent> sent;
        for (double at = 0; at < walk.seconds; ++at) {
            time.advance(1s);
            for (qsizetype i = sent.size(); i < center.delivered().size(); ++i) {
                const NotificationRequest& request = center.delivered()[i];
                sent.append({request, at + 1 - double(request.delay.count()) / 1000});
            }
            if (safeguards.answer && safeguards.answer->first == at + 1) {
                answer(safeguards.answer->second);
            }
            if (safeguards.chosen && safeguards.chosen->first == at + 1) {
                choose(safeguards.chosen->second);
            }
            if (safeguards.radius && safeguards.radius->first == at + 1) {
                settingsFile.setValue(QString::fromLatin1(SettingsKeys::leftBehindRadius),
                                      QString::number(safeguards.radius->second));
            }
        }
        return sent;
    }

    void answer(Answer answer)
    {
        DeviceHasLeftUserRegionChecker& checker = devices.leftBehindChecker();
        const QUuid device(buds);
        switch (answer) {
        case Answer::snoozeHour:
            checker.snooze(device, 1h);
            break;
        case Answer::untilBack:
            checker.snoozeUntilHeard(device);
            break;
        case Answer::leaveHere:
            EXPECT_TRUE(checker.leaveItHere(device));
            break;
        }
    }

    /// Chooses the action shown as `action` on the latest alert, through the responses that a
    /// notification service's answers are handed to.
    void choose(const QString& action)
    {
        const auto latest = std::find_if(center.delivered().crbegin(), center.delivered().crend(),
                                         [](const NotificationRequest& request) {
                                             return NotificationManager::deviceOf(
                                                        request.identifier) == QUuid(buds);
                                         });
        ASSERT_NE(latest, center.delivered().crend()) << "no alert to answer";
        QString key = action;
        for (const NotificationAction& shown : latest->actions) {
            if (shown.title == action) {
                key = shown.key;
            }
        }
        LeftBehindResponses(devices.leftBehindChecker()).respond({latest->identifier, key});
    }

    /// Bursts as long as their period scan without pause.
    static bool setScanning(SettingsStore& settings, Scanning scanning)
    {
        if (scanning == Scanning::withoutPause) {
            const double period = std::chrono::duration<double>(ScanBursts().period).count();
            settings.setValue(QString::fromLatin1(SettingsKeys::backgroundScanLength), period);
            settings.setValue(QString::fromLatin1(SettingsKeys::backgroundScanPeriod), period);
        }
        return true;
    }

    Scanning m_scanning;
    VirtualTime time;
    SimulatedWorld world{time};
    InMemorySettingsStore settingsFile;
    const bool m_scanningSet = setScanning(settingsFile, m_scanning);
    AppSettings settings{settingsFile};
    InMemoryNotificationCenter center{time};
    QTemporaryDir folder;
    DevicePipeline devices{{
        .scheduler = time,
        .clock = time,
        .settings = settings,
        .store = DeviceDatabase(folder.filePath(QStringLiteral("Wendlebrook.sqlite"))),
        .radio = {.makeCentralManager = [this] { return world.makeCentralManager(); },
                  .makePositions = [this] { return world.makeLocationManager(); }},
        .notificationCenter = &center,
    }};
    DeviceManager::DeviceList m_lastList;
};

QList<WalkCase> everyDayWalks()
{
    return {strayFix(), pocketOnTheBus(), silentAtHome(), bluetoothOff(), poorFix(), heardAgain()};
}

/// The left-behind alerts for the saved buds, and the other notices, with when they were sent.
struct Told
{
    QList<double> alerts;
    QStringList notices;

    explicit Told(const QList<WalkPlayer::Sent>& sent)
    {
        for (const WalkPlayer::Sent& notification : sent) {
            if (notification.request.subtitle.contains(QStringLiteral("Buds"))) {
                alerts.append(notification.at);
            } else {
                notices.append(notification.request.subtitle);
            }
        }
    }

    /// As many alerts (`expected`) and notices as `walk` expects, each notice that Bluetooth is
    /// off.
    void expectAsIn(const WalkCase& walk, int expected) const
    {
        EXPECT_EQ(alerts.size(), expected) << "sent at " << ::testing::PrintToString(alerts);
        EXPECT_EQ(notices.size(), walk.notices);
        for (const QString& notice : notices) {
            EXPECT_TRUE(notice.startsWith(QStringLiteral("Bluetooth is off:")))
                << notice.toStdString();
        }
    }
};

class LeftBehindWalk : public ::testing::TestWithParam<WalkCase>
{
protected:
    using Sent = WalkPlayer::Sent;

    WalkPlayer walker;
};

TEST_P(LeftBehindWalk, AlertsOnlyForADeviceTheRadioLookedForAndDidNotHear)
{
    const WalkCase& walk = GetParam();
    const Told told(walker.play(walk));
    told.expectAsIn(walk, walk.alerts);
    RecordProperty("alerts", int(told.alerts.size()));
    const double period = std::chrono::duration<double>(ScanBursts().period).count();
    for (qsizetype i = 0; i < std::min(told.alerts.size(), walk.confirmedAt.size()); ++i) {
        EXPECT_GE(told.alerts[i], walk.confirmedAt[i]) << "alert " << i;
        EXPECT_LE(told.alerts[i], walk.confirmedAt[i] + period) << "alert " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Walks, LeftBehindWalk, ::testing::ValuesIn(everyDayWalks()), LabelName());

INSTANTIATE_TEST_SUITE_P(Safeguarded, LeftBehindWalk, ::testing::ValuesIn(safeguardedWalks()),
                         LabelName());

INSTANTIATE_TEST_SUITE_P(AnsweredOnTheNotification, LeftBehindWalk,
                         ::testing::ValuesIn(answeredOnTheNotification()), LabelName());

/// The same walks while the radio scans without pause, as with a scanning screen on display: the
/// same alerts and notices, but where it hears what the bursts miss. When they come is the
/// bursts' matter, and not checked here.
class LeftBehindWalkWithoutPause : public ::testing::TestWithParam<WalkCase>
{};

TEST_P(LeftBehindWalkWithoutPause, AlertsAsInBursts)
{
    WalkPlayer walker(Scanning::withoutPause);
    const Told told(walker.play(GetParam()));
    told.expectAsIn(GetParam(), GetParam().alertsWithoutPause.value_or(GetParam().alerts));
    RecordProperty("alerts", int(told.alerts.size()));
}

INSTANTIATE_TEST_SUITE_P(Walks, LeftBehindWalkWithoutPause, ::testing::ValuesIn(everyDayWalks()),
                         LabelName());

INSTANTIATE_TEST_SUITE_P(Safeguarded, LeftBehindWalkWithoutPause,
                         ::testing::ValuesIn(safeguardedWalks()), LabelName());

INSTANTIATE_TEST_SUITE_P(AnsweredOnTheNotification, LeftBehindWalkWithoutPause,
                         ::testing::ValuesIn(answeredOnTheNotification()), LabelName());

/// Walking pace, in metres a second.
constexpr double walking = 1.4;

/// Left at home while the television plays, or in the pocket (`inThePocket`), on a walk of 938 m
/// north along a busy street from 30 s on.
WalkCase leftAtHome(const char* label, bool inThePocket, bool windowOnTheScanList)
{
    const double away = 670 * walking;
    Timeline walk;
    walk.advertise(1, inThePocket ? 760 : 15).stay(0, 28, 0).ride(30, 700, 0, walking);
    walk.stay(702, 760, away).atHome(0, 40).passersBy(40, 760);
    WalkCase left{label, walk, 760, inThePocket ? 0 : 1, 0, {}};
    left.windowOnTheScanList = windowOnTheScanList;
    left.lastHeardAt = inThePocket ? away : 0;
    return left;
}

WalkCase leftInTheCafe()
{
    // Two minutes at a table, the device left on it; the café's devices are heard for another
    // 80 s on the way out.
    Timeline walk;
    walk.advertise(1, 120).stay(0, 120, 0).ride(122, 700, 0, walking).stay(702, 760, 578 * walking);
    walk.other("Espresso Machine", 0, 200).other("Card Reader", 0, 200, 2);
    walk.other("Guest's Laptop", 0, 200, 3).passersBy(130, 760);
    WalkCase left{"left in a cafe while its devices stay heard", walk, 760, 1, 0, {}};
    left.lastHeardAt = 0;
    return left;
}

WalkCase leftInTheCar()
{
    // Driven 2 km to a car park, heard in the car on the way; left in it, with cars coming and
    // going around it.
    const double carPark = 2000;
    Timeline walk;
    walk.advertise(1, 262).stay(0, 18, 0).ride(20, 220, 0, 10).stay(222, 260, carPark);
    walk.ride(262, 900, carPark, walking).stay(902, 960, carPark + 638 * walking);
    walk.atHome(0, 20).passersBy(20, 960).other("Parked Car's Kit", 222, 300, 2);
    WalkCase left{"left in the car at a car park", walk, 960, 1, 0, {}};
    left.lastHeardAt = carPark;
    return left;
}

QList<WalkCase> walksInCompany()
{
    return {
        leftAtHome("left at home with the television on", false, false),
        leftAtHome("in the pocket on a busy street", true, false),
        leftInTheCafe(),
        leftInTheCar(),
        leftAtHome("the window on the scan list while walking away", false, true),
    };
}

class WalkInCompany : public ::testing::TestWithParam<std::tuple<WalkCase, Scanning>>
{};

TEST_P(WalkInCompany, AlertsByTheDevicesOwnAdvertisementsAndKeepsWhereItWasLastHeard)
{
    const auto& [walk, scanning] = GetParam();
    WalkPlayer walker(scanning);
    const QList<WalkPlayer::Sent> sent = walker.play(walk);
    QList<double> alerts;
    for (const WalkPlayer::Sent& notification : sent) {
        EXPECT_TRUE(notification.request.subtitle.contains(QStringLiteral("Buds")))
            << notification.request.subtitle.toStdString();
        alerts.append(notification.at);
    }
    EXPECT_EQ(alerts.size(), walk.alerts) << "sent at " << ::testing::PrintToString(alerts);
    RecordProperty("alerts", int(alerts.size()));

    // The map's pin: where the device itself was last heard, whoever was heard after it.
    walker.devices.writePendingPositions();
    const QList<DevicePtr> stored = walker.devices.makeRepository()->fetchAll();
    ASSERT_EQ(stored.size(), 1);
    ASSERT_TRUE(stored[0]->location);
    const QGeoCoordinate place(stored[0]->location->latitude, stored[0]->location->longitude);
    // Within a few seconds' walk of the place.
    EXPECT_NEAR(home.distanceTo(place), *walk.lastHeardAt, 3 * walking * fixEvery);

    if (walk.windowOnTheScanList) {
        // The scan list: neither online nor a distance away, and last seen at home.
        const DeviceManager::DeviceList& list = walker.lastList();
        const auto row = std::find_if(list.cbegin(), list.cend(), [](const DeviceTrackedModel& r) {
            return r.device->id == QUuid(buds);
        });
        ASSERT_NE(row, list.cend());
        EXPECT_TRUE(row->isTracked);
        EXPECT_FALSE(row->device->rssi);
        ASSERT_TRUE(row->device->location);
        EXPECT_NEAR(row->device->location->latitude, home.latitude(), 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Walks, WalkInCompany,
    ::testing::Combine(::testing::ValuesIn(walksInCompany()),
                       ::testing::Values(Scanning::bursts, Scanning::withoutPause)),
    [](const ::testing::TestParamInfo<std::tuple<WalkCase, Scanning>>& info) {
        std::string name;
        for (const char c : std::string(std::get<0>(info.param).label)) {
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name + (std::get<1>(info.param) == Scanning::bursts ? "_inBursts" : "_withoutPause");
    });

TEST(DemoWalk, TheWatcherTellsOfBothDevicesLeftBehindInEachLoop)
{
    // The demo as the watcher plays it: default bursts, a dozen other devices heard throughout.
    ScenarioParser::Result parsed = ScenarioParser::load(
        QStringLiteral(WENDLEBROOK_SOURCE_DIR "/resources/scenarios/demo.json"));
    ASSERT_TRUE(parsed.scenario) << parsed.error.toStdString();
    ASSERT_TRUE(parsed.scenario->repeatAfter);
    const double loop = *parsed.scenario->repeatAfter;
    WalkPlayer walker;
    ASSERT_FALSE(walker.devices.openStore());
    const std::unique_ptr<DeviceRepository> repository = walker.devices.makeRepository();
    for (const Scenario::SavedDevice& saved : parsed.scenario->savedDevices) {
        ASSERT_TRUE(repository->add(Device(saved.id, saved.name, std::nullopt, saved.location)));
    }
    for (const QUuid& id : parsed.scenario->notifyWhenLost) {
        walker.devices.notifyLists().addNotify(NotificationSaveDeviceManager::identifier(id));
    }
    walker.devices.deviceManager();
    walker.devices.leftBehindChecker();
    ScenarioPlayer player(std::move(*parsed.scenario), walker.world, walker.time);
    player.start();

    QList<QList<double>> told(2);
    const auto& delivered = walker.center.delivered();
    qsizetype seen = 0;
    for (int second = 1; second <= 3 * loop; ++second) {
        walker.time.advance(1s);
        for (; seen < delivered.size(); ++seen) {
            const double at = second - double(delivered[seen].delay.count()) / 1000;
            const int device = delivered[seen].subtitle.contains(QStringLiteral("Ear Pods"))  ? 0
                               : delivered[seen].subtitle.contains(QStringLiteral("Key Tag")) ? 1
                                                                                              : -1;
            ASSERT_NE(device, -1) << delivered[seen].subtitle.toStdString();
            told[device].append(at);
        }
    }
    for (const QList<double>& times : std::as_const(told)) {
        ASSERT_EQ(times.size(), 3) << ::testing::PrintToString(times);
        for (qsizetype i = 0; i < times.size(); ++i) {
            // As the README says: about 68 s into each loop.
            EXPECT_NEAR(times[i] - double(i) * loop, 68, 2) << "loop " << i;
        }
    }
}

class LeftBehindAnswer : public LeftBehindWalk
{};

TEST_F(LeftBehindAnswer, LeaveItHereMakesASafePlaceWhereTheDeviceWasLastHeard)
{
    WalkCase walk = silentAtHome();
    walk.safeguards = Safeguards::choosing(100, "Leave It Here");
    walker.play(walk);
    const QList<SafePlace> places = walker.devices.safePlaces().list();
    ASSERT_EQ(places.size(), 1);
    EXPECT_EQ(places[0].device, QUuid(buds));
    EXPECT_NEAR(places[0].centre.latitude, home.latitude(), 1e-9);
    EXPECT_NEAR(places[0].centre.longitude, home.longitude(), 1e-9);
    EXPECT_EQ(places[0].radius, SafePlace::defaultRadius);
}

/// Responses that are no answer to a left-behind alert of a watched device.
struct ForeignResponseCase
{
    const char* label;
    NotificationResponse response;
};

class ForeignResponse : public ::testing::TestWithParam<ForeignResponseCase>
{};

TEST_P(ForeignResponse, ChangesNothing)
{
    VirtualTime time;
    InMemorySettingsStore settingsFile;
    AppSettings settings{settingsFile};
    InMemoryNotificationCenter center{time};
    SimulatedWorld world{time};
    QTemporaryDir folder;
    DevicePipeline devices{{
        .scheduler = time,
        .clock = time,
        .settings = settings,
        .store = DeviceDatabase(folder.filePath(QStringLiteral("Wendlebrook.sqlite"))),
        .radio = {.makeCentralManager = [&world] { return world.makeCentralManager(); },
                  .makePositions = [&world] { return world.makeLocationManager(); }},
        .notificationCenter = &center,
    }};
    ASSERT_FALSE(devices.openStore());
    ASSERT_TRUE(devices.makeRepository()->add(
        Device(QUuid(buds), QStringLiteral("Buds"), std::nullopt, Location(52.52, 13.405))));
    devices.notifyLists().addNotify(buds);

    EXPECT_FALSE(LeftBehindResponses(devices.leftBehindChecker()).respond(GetParam().response));
    EXPECT_TRUE(devices.safePlaces().list().isEmpty());
    EXPECT_FALSE(devices.snoozes().snoozed(QUuid(buds), time.now().addSecs(60)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ForeignResponse,
    ::testing::Values(
        ForeignResponseCase{
            "a watch-paused notice",
            {QUuid::createUuid().toString(QUuid::WithoutBraces), QStringLiteral("snooze-hour")}},
        ForeignResponseCase{
            "no device in the identifier",
            {QStringLiteral("left-behind/not-a-device/1"), QStringLiteral("snooze-hour")}},
        ForeignResponseCase{"an identifier without its tail",
                            {QStringLiteral("left-behind/") + buds, QStringLiteral("snooze-hour")}},
        ForeignResponseCase{"a device that is not watched",
                            {QStringLiteral("left-behind/B0000000-0000-4000-8000-000000000002/1"),
                             QStringLiteral("leave-it-here")}},
        ForeignResponseCase{
            "a tap", {QStringLiteral("left-behind/") + buds + QStringLiteral("/1"), QString()}}),
    LabelName());

} // namespace
