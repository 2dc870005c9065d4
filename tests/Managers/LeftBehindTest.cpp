// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Managers/AlertSnoozes.h"
#include "Managers/AppSettings.h"
#include "Managers/BluetoothManager.h"
#include "Managers/DeviceDatabase.h"
#include "Managers/DeviceHasLeftUserRegionChecker.h"
#include "Managers/DeviceRepository.h"
#include "Managers/NotificationManager.h"
#include "Managers/NotificationSaveDeviceManager.h"
#include "Managers/SafePlaces.h"
#include "Managers/ScanSchedule.h"
#include "Models/Localizable.h"
#include "PipelineFixture.h"
#include "Platform/Linux/IniSettingsStore.h"
#include "Platform/Simulated/InMemoryNotificationCenter.h"
#include "TestSupport.h"

#include <QGeoCoordinate>
#include <QLocale>
#include <QTemporaryDir>

namespace {

using namespace std::chrono_literals;

// Moves a simulated phone around and checks when DeviceHasLeftUserRegionChecker reports a device
// left behind. The LeftBehind fixture joins real settings, database and device lists to a
// simulated radio, location service, notification center and clock. A typical test saves a device
// at home, puts it on the notify list, walks away and looks at the delivered notifications. The
// sent list holds devices already reported, and coming back within the radius or hearing the
// device takes it off, which re-arms the alert.
const Location home{52.5200, 13.4050};

// A position `metres` north of home, along the meridian.
Location north(double metres)
{
    // Azimuth 0 is due north, so the longitude stays the same.
    const QGeoCoordinate moved =
        QGeoCoordinate(home.latitude, home.longitude).atDistanceAndAzimuth(metres, 0);
    return Location{moved.latitude(), moved.longitude()};
}

class LeftBehind : public SimulatedWorldTest
{
protected:
    LeftBehind()
    {
        // The checker is a member and already exists when this body runs, so permission, schedule
        // and power reach it while it is in place.
        world.setPositionsPermission(PositionsPermission::permitted);
        schedule.drive(scanner);
        powerOn();
    }

    void save(int n, const std::optional<QString>& name, std::optional<Location> where = home)
    {
        // A failed ASSERT leaves this helper but not the calling test, which then goes on without
        // the device.
        ASSERT_TRUE(store.add(Device(uuid(n), name, std::nullopt, where)));
    }
    void watch(int n) { lists.addNotify(NotificationSaveDeviceManager::identifier(uuid(n))); }

    /// The phone moves there and stays: the checker hears it from its own location service, at
    /// once and again once a crossing can be confirmed, while the radio scans without pause.
    void walkTo(Location where)
    {
        world.updatePositions({where});
        // The second position has to come this much later to confirm the crossing; two updates at
        // the same moment would not show that the phone stayed away.
        time.advance(SeparationPolicy::Rules().fixSpacing);
        world.updatePositions({where});
        // Alerts carry a delay of one second, so two seconds are enough for them to be delivered
        // before the test looks.
        time.advance(2s);
    }

    QStringList subtitles() const
    {
        QStringList result;
        for (const NotificationRequest& request : center.delivered()) {
            result.append(request.subtitle);
        }
        return result;
    }

    // The settings file and the database live in here. Being declared first, the folder is removed
    // after everything that uses them has gone.
    QTemporaryDir folder;
    IniSettingsStore settingsFile{folder.filePath(QStringLiteral("Wendlebrook.conf"))};
    AppSettings settings{settingsFile};
    DeviceDatabase storeManager{folder.filePath(QStringLiteral("Wendlebrook.sqlite"))};
    // The tests save through this repository while the checker has one of its own. Both work on
    // storeManager, which is how a saved device reaches the checker.
    DeviceRepository store{storeManager};
    NotificationSaveDeviceManager lists{settings};
    InMemoryNotificationCenter center{time};
    NotificationManager notifications{center};
    BluetoothManager scanner{world.makeCentralManager(), time};
    // A burst as long as its period: the radio looks without pause.
    ScanSchedule schedule{time, ScanBursts{60s, 60s}};
    DeviceHasLeftUserRegionChecker::Radio radio{scanner, schedule, time, time};
    SafePlaces safePlaces{settings};
    AlertSnoozes snoozes{settings};
    DeviceHasLeftUserRegionChecker::Safeguards safeguards{safePlaces, snoozes};
    std::unique_ptr<PlatformLocationManager> positions = world.makeLocationManager();
    // Declared last because it is built from nearly everything above, and so it is also the first
    // to be destroyed.
    DeviceHasLeftUserRegionChecker checker{std::make_unique<LocationManager>(*positions),
                                           std::make_unique<DeviceRepository>(storeManager),
                                           lists,
                                           notifications,
                                           radio,
                                           safeguards,
                                           SeparationPolicy::Rules()};
};

struct DistanceCase
{
    const char* label;
    double metres;
    int notifications;
};

class LeftBehindAtDistance : public LeftBehind, public ::testing::WithParamInterface<DistanceCase>
{};

TEST_P(LeftBehindAtDistance, NotifiesOnlyBeyondTheRadius)
{
    save(1, QStringLiteral("Buds"), Location{home.latitude, home.longitude});
    watch(1);
    // Place the phone exactly at the distance from the stored position.
    const double measured = distanceBetween(north(GetParam().metres), home);
    // The closest cases lie 1 cm either side of the 300 m radius, so north() and distanceBetween()
    // must agree to well under that. If they did not, the count below would say nothing about the
    // radius.
    ASSERT_NEAR(measured, GetParam().metres, 0.001);
    walkTo(north(GetParam().metres));
    EXPECT_EQ(center.delivered().size(), GetParam().notifications) << measured;
}

INSTANTIATE_TEST_SUITE_P(Distances, LeftBehindAtDistance,
                         ::testing::Values(DistanceCase{"well inside", 10, 0},
                                           DistanceCase{"just inside", 299.99, 0},
                                           DistanceCase{"just beyond", 300.01, 1},
                                           DistanceCase{"far", 5000, 1}),
                         LabelName());

TEST_F(LeftBehind, ExactlyTheRadiusRearmsAndNeverNotifiesJustBeyondNotifiesOnce)
{
    // No two positions lie exactly 300.0 m apart in floating point, so the distance is given.
    double distance = 300.0;
    // Silences the fixture's own checker. It shares the lists and the notification center with the
    // one built next, and its actions would blur the result.
    checker.standDownWhile([] { return true; });
    // The last argument replaces the distance calculation and reads the local variable by
    // reference, so the test sets the distance while the positions passed in stay at home.
    DeviceHasLeftUserRegionChecker measured(
        std::make_unique<LocationManager>(*positions),
        std::make_unique<DeviceRepository>(storeManager), lists, notifications, radio, safeguards,
        SeparationPolicy::Rules(), [&](const Location&, const Location&) { return distance; });
    save(1, QStringLiteral("Buds"));
    watch(1);
    const QString id = NotificationSaveDeviceManager::identifier(uuid(1));
    // Marks the device as already reported, so that its removal shows that exactly 300 m counts as
    // being back.
    lists.addSent(id);
    measured.userLocationDidUpdate(home);
    EXPECT_TRUE(lists.sentList().isEmpty()) << "re-armed";
    time.advance(10s);
    measured.userLocationDidUpdate(home);
    // Two updates ten seconds apart at exactly 300 m bring nothing, so the radius itself belongs
    // to the inside.
    EXPECT_TRUE(center.delivered().isEmpty());
    distance = 300.01;
    measured.userLocationDidUpdate(home);
    time.advance(10s);
    measured.userLocationDidUpdate(home);
    time.advance(10s);
    measured.userLocationDidUpdate(home);
    time.advance(2s);
    // Three updates at 300.01 m, spread over twenty seconds, give a single notification.
    EXPECT_EQ(center.delivered().size(), 1);
    EXPECT_EQ(lists.sentList(), QStringList{id});
}

TEST_F(LeftBehind, StandsDownWhileAnotherProcessWatchesAndTakesOverWhenItStops)
{
    bool watchedElsewhere = true;
    // The answer is taken from the variable by reference, so changing it later hands the watch
    // over without a new checker.
    checker.standDownWhile([&watchedElsewhere] { return watchedElsewhere; });
    save(1, QStringLiteral("Buds"));
    watch(1);
    const QString id = NotificationSaveDeviceManager::identifier(uuid(1));

    // The other watcher notifies this departure and the return; this one changes nothing.
    walkTo(north(400));
    EXPECT_TRUE(center.delivered().isEmpty());
    EXPECT_TRUE(lists.sentList().isEmpty());
    // Plays the other watcher's part: it has reported the departure and noted that in the shared
    // list.
    lists.addSent(id);
    // At 10 m this would normally re-arm the device, but while standing down the checker must
    // leave the other watcher's entry alone.
    walkTo(north(10));
    EXPECT_EQ(lists.sentList(), QStringList{id});

    // The other watcher stopped before the list was re-armed: this one re-arms and notifies.
    watchedElsewhere = false;
    // Still inside the radius, so taking over begins with the re-arming that had been left undone.
    // Without it the next departure would be held back as already reported.
    walkTo(north(20));
    EXPECT_TRUE(lists.sentList().isEmpty());
    walkTo(north(400));
    EXPECT_EQ(subtitles().size(), 1);
}

TEST_F(LeftBehind, LeavingNotifiesOnceReturningRearmsLeavingAgainNotifiesAgain)
{
    save(1, QStringLiteral("Buds"));
    watch(1);
    walkTo(north(400));
    walkTo(north(800));
    EXPECT_EQ(center.delivered().size(), 1) << "two updates beyond, one notification";
    walkTo(north(100));
    EXPECT_TRUE(lists.sentList().isEmpty());
    // Re-armed at 100 m, the device can be reported again once the phone is 450 m away.
    walkTo(north(450));
    ASSERT_EQ(center.delivered().size(), 2);
    EXPECT_NE(center.delivered()[0].identifier, center.delivered()[1].identifier);
}

// A name from outside keeps to its own place in the sentence: on one line, cut when long, and
// between directional isolates, so that a right-to-left override in it cannot turn the rest of
// the sentence round.
TEST(LeftBehindNotification, ANameFromOutsideKeepsToItsPlaceInTheSentence)
{
    struct Case
    {
        const char16_t* name;
        const char16_t* shown;
    };
    // Line break, tab and bell each become a space. Place markers such as %1 must come through
    // untouched, which they would not if the name were filled in before other arguments. The long
    // name is cut after 40 characters and gets an ellipsis. The override and embedding characters
    // stay in the name but are enclosed by U+2068 and U+2069.
    for (const Case& c : {Case{u"Buds\u202E sdrawkcab", u"\u2068Buds\u202E sdrawkcab\u2069"},
                          Case{u"Line\nbreak\tand\u0007bell", u"\u2068Line break and bell\u2069"},
                          Case{u"\u202BEmbedded", u"\u2068\u202BEmbedded\u2069"},
                          Case{u"%1 %2 %3", u"\u2068%1 %2 %3\u2069"},
                          Case{u"A name far longer than any sentence should quote in full",
                               u"\u2068A name far longer than any sentence shou\u2026\u2069"}}) {
        const LeftBehindAlert alert{QUuid::createUuid(), QString::fromUtf16(c.name), 1000,
                                    DistanceType::meter, QDateTime::currentDateTimeUtc()};
        const QString subtitle = NotificationManager::subtitle(alert);
        const QString shown = QString::fromUtf16(c.shown);
        // The start and end are checked separately because the time between them depends on when
        // the test runs.
        EXPECT_TRUE(subtitle.startsWith(QStringLiteral("You left your ") + shown +
                                        QStringLiteral(" behind at ")))
            << subtitle.toStdString();
        EXPECT_TRUE(subtitle.endsWith(QStringLiteral(". Its last known location is 1000 m away.")))
            << subtitle.toStdString();
    }
}

TEST_F(LeftBehind, NotificationSaysWhichDeviceHowFarAndSinceWhenInTheUsersUnit)
{
    save(1, QStringLiteral("<b>Kitchen</b> %2 Buds"));
    watch(1);
    time.advance(3min);
    // Taken just before the first update beyond the radius, because the alert must give the time
    // of the crossing and not that of its confirmation more than five minutes later.
    const QString crossedAt = Localizable::shortTime(time.now().toLocalTime().time());
    world.updatePositions({north(800)});
    time.advance(5min);
    // The distance is the latest one: the crossing was seen at 800 m, but the text must say 1000
    // m.
    walkTo(north(1000));
    ASSERT_EQ(center.delivered().size(), 1);
    const NotificationRequest& request = center.delivered()[0];
    EXPECT_EQ(request.title, QStringLiteral("Wendlebrook"));
    // arg() replaces the lowest-numbered marker, %1, with the time and leaves the %2 that belongs
    // to the device's name.
    EXPECT_EQ(request.subtitle,
              QStringLiteral("You left your \u2068<b>Kitchen</b> %2 Buds\u2069 behind at "
                             "%1. Its last known location is 1000 m away.")
                  .arg(crossedAt));
    EXPECT_TRUE(request.defaultSound);
    EXPECT_EQ(request.delay, 1s);
    EXPECT_EQ(NotificationManager::deviceOf(request.identifier), uuid(1)) << "a tap leads there";

    // Switches the unit to feet while the checker is running. 1000 m is 3280.84 ft, which rounds
    // to the 3281 expected below.
    settingsFile.setInteger(QStringLiteral("Distance"), 1);
    // Re-arms the device, since otherwise the second walk would bring no alert to read the unit
    // from.
    walkTo(home);
    walkTo(north(1000));
    ASSERT_EQ(center.delivered().size(), 2);
    EXPECT_TRUE(center.delivered()[1].subtitle.contains(QStringLiteral(" 3281 ft away.")))
        << center.delivered()[1].subtitle.toStdString();
}

TEST_F(LeftBehind, ADeviceHeardAgainIsBackAtOnceWithoutAFixNearIt)
{
    save(1, QStringLiteral("Buds"));
    watch(1);
    walkTo(north(400));
    ASSERT_EQ(center.delivered().size(), 1);
    // The phone is still 400 m from the stored position, so it is the radio alone that brings the
    // device back.
    hear(1, QStringLiteral("Buds"), -60);
    EXPECT_TRUE(lists.sentList().isEmpty()) << "re-armed where the user stands";
    // Heard here: leaving this place is a departure of its own.
    walkTo(north(1000));
    // The new place is 600 m from where the device was heard and 1000 m from home, beyond the
    // radius by either measure.
    EXPECT_EQ(center.delivered().size(), 2);
}

TEST_F(LeftBehind, WhileTheRadioCannotLookOneNoticeSaysWhyThenTheRuleResumes)
{
    struct Pause
    {
        const char* label;
        RadioState state;
        const char* notice;
    };
    save(1, QStringLiteral("Buds"));
    save(2, QStringLiteral("Keys"));
    watch(1);
    watch(2);
    for (const Pause& pause : {
             Pause{"off", RadioState::off,
                   "Bluetooth is off: Wendlebrook cannot tell whether you left something behind."},
             Pause{"no adapter", RadioState::noAdapter,
                   "No Bluetooth adapter was found: Wendlebrook cannot tell whether you left "
                   "something behind."},
             Pause{"no bluetoothd", RadioState::noService,
                   "The system's Bluetooth service (bluetoothd) is not running: Wendlebrook "
                   "cannot tell whether you left something behind."},
         }) {
        SCOPED_TRACE(pause.label);
        // Notifications pile up over the three rounds, so each round counts from here.
        const qsizetype before = center.delivered().size();
        world.setBluetoothState(pause.state);
        walkTo(north(600));
        // A second walk further out shows that the notice is not repeated while the same pause
        // lasts.
        walkTo(north(900));
        ASSERT_EQ(center.delivered().size(), before + 1) << "one notice for both devices";
        EXPECT_EQ(center.delivered().constLast().subtitle, QString::fromUtf8(pause.notice));
        // The notice does not mark the devices as reported, so their own alerts are still to come.
        EXPECT_TRUE(lists.sentList().isEmpty());

        powerOn();
        // A look of 10 s, and the alerts' second.
        time.advance(11s);
        // One notice and two alerts. The phone has not moved since the radio came back, so the
        // departure seen during the pause was kept.
        EXPECT_EQ(center.delivered().size(), before + 3) << "both alerts once the radio looked";
        // The next pause starts over at home.
        walkTo(home);
        ASSERT_TRUE(lists.sentList().isEmpty());
    }
}

TEST_F(LeftBehind, AsleepNothingIsLeftBehind)
{
    save(1, QStringLiteral("Buds"));
    watch(1);
    // Just the schedule is put to sleep; the radio stays powered, so this is a different reason
    // from those in the test above.
    schedule.setAsleep(true);
    walkTo(north(600));
    ASSERT_EQ(subtitles(),
              QStringList{QStringLiteral("The computer was asleep: Wendlebrook cannot tell "
                                         "whether you left something behind.")});
    schedule.setAsleep(false);
    // Enough for a look of ten seconds and the alert's one-second delay. No new position is sent.
    time.advance(12s);
    // The notice from the sleep and the alert that follows it.
    EXPECT_EQ(center.delivered().size(), 2) << "awake, the radio looked";
}

TEST_F(LeftBehind, SkipsDevicesWithoutNameOrPositionAndUnknownIdentifiers)
{
    save(1, std::nullopt);
    save(2, QStringLiteral("Keys"), std::nullopt);
    watch(1);
    watch(2);
    watch(3); // not saved
    walkTo(north(5000));
    EXPECT_TRUE(center.delivered().isEmpty());
    EXPECT_TRUE(lists.sentList().isEmpty()) << "a nameless device changes nothing";
    // The nameless device and the one without a position still count as watched. The third is on
    // the list but has no saved record, so it is left out.
    EXPECT_EQ(checker.watchedDevices().size(), 2);
}

TEST_F(LeftBehind, UnwatchedDevicesAreLeftAlone)
{
    // There is no watch() here: being saved does not by itself put a device under watch.
    save(1, QStringLiteral("Buds"));
    walkTo(north(5000));
    EXPECT_TRUE(center.delivered().isEmpty());
}

TEST_F(LeftBehind, WithoutLocationPermissionNothingIsChecked)
{
    save(1, QStringLiteral("Buds"));
    watch(1);
    // Withdrawn after the constructor granted it, and walkTo() still sends positions, so it is the
    // missing permission that keeps the checker quiet.
    world.setPositionsPermission(PositionsPermission::refused);
    walkTo(north(5000));
    EXPECT_TRUE(center.delivered().isEmpty());
}

TEST_F(LeftBehind, ListsSurviveARestart)
{
    save(1, QStringLiteral("Buds"));
    watch(1);
    walkTo(north(1000));
    ASSERT_EQ(center.delivered().size(), 1);

    // A second store, settings object and list manager over the same path play the next start of
    // the program. They share no object with the first set, so the lists must come by way of the
    // file.
    IniSettingsStore reopened(folder.filePath(QStringLiteral("Wendlebrook.conf")));
    AppSettings reopenedSettings(reopened);
    NotificationSaveDeviceManager afterRestart(reopenedSettings);
    // Canonical upper-case text, as other versions of the application write it.
    const QString id = QStringLiteral("00000001-1234-4ABC-8000-000000000001");
    EXPECT_EQ(afterRestart.notifyList(), QStringList{id});
    EXPECT_EQ(afterRestart.sentList(), QStringList{id});
}

TEST_F(LeftBehind, TurningTheSwitchOnTwiceThenOffOnceStopsWatching)
{
    save(1, QStringLiteral("Buds"));
    watch(1);
    watch(1);
    const QString id = NotificationSaveDeviceManager::identifier(uuid(1));
    // Turning it on again adds no second entry, which is why the single removal below is enough to
    // stop the watch.
    EXPECT_EQ(lists.notifyList(), QStringList{id});
    lists.removeNotify(id);
    walkTo(north(5000));
    EXPECT_TRUE(center.delivered().isEmpty());
}

TEST_F(LeftBehind, ADeviceListedTwiceIsNotifiedOnceAndRearmedOnce)
{
    const QString id = NotificationSaveDeviceManager::identifier(uuid(1));
    // Written straight to the settings, because adding through the list manager would not produce
    // a repeat.
    settingsFile.setStringList(QStringLiteral("saveNotification"), {id, id});
    save(1, QStringLiteral("Buds"));
    walkTo(north(5000));
    EXPECT_EQ(center.delivered().size(), 1);
    walkTo(home);
    // One return must clear the device completely, or a leftover entry would hold back the next
    // departure.
    EXPECT_TRUE(lists.sentList().isEmpty());
    walkTo(north(5000));
    EXPECT_EQ(center.delivered().size(), 2);
}

TEST_F(LeftBehind, ListsWrittenWithRepeatsAreClearedWhole)
{
    const QString id = NotificationSaveDeviceManager::identifier(uuid(1));
    settingsFile.setStringList(QStringLiteral("saveNotification"), {id, id});
    // The sent list has repeats too, so the walk below starts with the device already reported.
    settingsFile.setStringList(QStringLiteral("saveSendNotification"), {id, id});
    save(1, QStringLiteral("Buds"));
    walkTo(north(5000));
    EXPECT_TRUE(center.delivered().isEmpty()) << "already on the sent list";
    // Removal has to take out all copies: if one of the two stayed, the device would go on being
    // watched after it was switched off.
    lists.removeNotify(id);
    lists.removeSent(id);
    EXPECT_TRUE(lists.notifyList().isEmpty());
    EXPECT_TRUE(lists.sentList().isEmpty());
}

TEST_F(LeftBehind, PermissionAnswerReachesTheListenerUnlessTheManagerWent)
{
    std::vector<bool> answers;
    const auto record = [&answers](bool granted) { answers.push_back(granted); };
    // The false makes this center refuse, while the fixture's center grants.
    InMemoryNotificationCenter refusing(time, false);
    NotificationManager manager(refusing);
    const auto listener = connected(&manager, &NotificationManager::authorizationAnswered, record);
    manager.requestAuthorization();
    const auto listener2 =
        connected(&notifications, &NotificationManager::authorizationAnswered, record);
    notifications.requestAuthorization();
    // Both answers are in without the clock moving, in the order of the requests.
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));

    // An answer that comes after its manager went is dropped.
    InMemoryNotificationCenter later(time);
    later.setAnswersLater(true);
    // Declared outside the block so that the listener outlives the manager. A missing answer is
    // then due to the manager having gone.
    std::unique_ptr<QObject> listener3;
    {
        NotificationManager shortLived(later);
        listener3 = connected(&shortLived, &NotificationManager::authorizationAnswered, record);
        shortLived.requestAuthorization();
    }
    // The request is still open in the center, but the manager that made it was destroyed with the
    // block above.
    later.answer();
    EXPECT_EQ(answers.size(), 2u);
}

} // namespace
