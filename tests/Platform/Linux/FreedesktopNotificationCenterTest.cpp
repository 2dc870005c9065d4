// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Linux/FreedesktopNotificationCenter.h"

#include "Managers/NotificationManager.h"
#include "Platform/Simulated/VirtualTime.h"
#include "Support/PrivateBus.h"
#include "TestSupport.h"

#include <optional>

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Holds tags, an ampersand and both kinds of quotes. `toHtmlEscaped` replaces `<`, `>`, `&` and
// the double quote but leaves the apostrophe, which is why the expected text further down still
// has 'x' in single quotes.
const QString hostileName = QStringLiteral("<b>Tom & \"Jerry\"</b> <a href='x'>");

/// What the user answered, as the center tells it.
struct Answers
{
    void listen(NotificationCenter& center)
    {
        // The center is also the context object, so the connection ends with it. The lambda writes
        // to this object, which therefore has to outlive the center.
        QObject::connect(&center, &NotificationCenter::userResponded, &center,
                         [this](const NotificationResponse& response) {
                             // Both lists grow together, so the same index in each means the same
                             // answer.
                             responses.append(response.identifier);
                             answers.append(response);
                         });
    }

    QStringList responses;
    QList<NotificationResponse> answers;
};

/// The notification service (the mock) on a private session bus, and our client of it, with
/// its requests' delays in virtual time.
class DesktopNotifications : public ::testing::Test
{
protected:
    // The assertions here leave only this helper when they fail; the calling test carries on with
    // its next line.
    void start(const QStringList& capabilities = {})
    {
        ASSERT_TRUE(bus.isRunning());
        mock.emplace(bus, capabilities);
        ASSERT_TRUE(mock->start()) << bus.log().toStdString();
        makeCenter();
    }

    void makeCenter()
    {
        // The callbacks read and change the fixture's own members when they are called, so a test
        // may set `active` after the center has been made.
        center = std::make_unique<FreedesktopNotificationCenter>(
            bus.connect(), time,
            FreedesktopNotificationCenter::Options{.isActive = [this] { return active; },
                                                   .bringForward = [this] { ++broughtForward; }});
        // Connections belong to one center, so a new one has to be listened to again.
        heard.listen(*center);
    }

    // The delay of one second is what `post` later advances the virtual clock by.
    static NotificationRequest request(const QString& subtitle,
                                       const QString& identifier = QStringLiteral("one"))
    {
        return {.identifier = identifier,
                .title = QStringLiteral("Wendlebrook"),
                .subtitle = subtitle,
                .defaultSound = true,
                .delay = 1s};
    }

    /// Adds `request`, lets its delay pass and waits until the service has answered.
    void post(const NotificationRequest& request)
    {
        // The text set beforehand makes a callback that never ran look like an error. The check
        // follows directly after `add`, so the callback has to run before `add` returns.
        QString error = QStringLiteral("not answered");
        center->add(request, [&error](const QString& e) { error = e; });
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        // Makes the request due without any real waiting; what follows is the real exchange over
        // the bus.
        time.advance(request.delay);
        bool settled = false;
        // `add` answers before the service has been asked, so this is how the test learns that the
        // exchange is over, whether it succeeded or not.
        center->whenSettled([&settled] { settled = true; });
        ASSERT_TRUE(waitUntil([&settled] { return settled; }));
    }

    /// The service says that the user chose `action` on its notification number `id`.
    void invoke(uint id, const QString& action)
    {
        // The signature "us" stands for an unsigned 32-bit number and a string, so the arguments
        // have to be of exactly these types in this order.
        mock->emitSignal(NotificationMock::path, NotificationMock::interface,
                         QStringLiteral("ActionInvoked"), QStringLiteral("us"), {id, action});
    }

    // Stays empty if no answer arrives in time. An empty optional equals neither true nor false,
    // so a comparison in the test fails as well.
    std::optional<bool> authorization()
    {
        std::optional<bool> granted;
        center->requestAuthorization([&granted](bool g) { granted = g; });
        EXPECT_TRUE(waitUntil([&granted] { return granted.has_value(); }));
        return granted;
    }

    PrivateBus bus;
    std::optional<NotificationMock> mock;
    VirtualTime time;
    Answers heard;
    // Consulted through the center's `isActive` callback, so a change takes effect without making
    // a new center.
    bool active = false;
    int broughtForward = 0;
    // Declared last and so destroyed first, while the clock, the answers and the bus that it uses
    // still exist.
    std::unique_ptr<FreedesktopNotificationCenter> center;
};

TEST_F(DesktopNotifications, PermissionIsGivenExactlyWhenTheServiceAnswers)
{
    start();
    EXPECT_EQ(authorization(), true);
    mock->stop();
    // Asked again with the service gone, so the earlier yes must not be remembered.
    EXPECT_EQ(authorization(), false);
}

TEST_F(DesktopNotifications, WithoutASessionBusPermissionIsRefusedAndPostsSettle)
{
    // Qt keeps a named connection in a registry until it is disconnected by name, which the last
    // line of this test does.
    const QDBusConnection none = QDBusConnection::connectToBus(
        QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("no-session-bus"));
    ASSERT_FALSE(none.isConnected());
    center = std::make_unique<FreedesktopNotificationCenter>(none, time);
    EXPECT_EQ(authorization(), false);
    // `post` holds two expectations even without a bus: `add` accepts the request without an
    // error, and the request settles instead of waiting forever for a reply.
    post(request(QStringLiteral("Keys")));
    QDBusConnection::disconnectFromBus(QStringLiteral("no-session-bus"));
}

TEST_F(DesktopNotifications, TheLeftBehindNotificationComesAfterItsSecondWithItsTextAndSound)
{
    start();
    NotificationManager manager(*center);
    const LeftBehindAlert alert{.device = QUuid::createUuid(),
                                .name = hostileName,
                                .metres = 420,
                                .unit = DistanceType::meter,
                                .since = time.now()};
    // The request's delay is not set here. The manager chooses it, and the steps of the clock
    // below check that it is exactly one second.
    manager.sendNotification(alert);

    time.advance(999ms);
    // A notification sent too early would need the event loop to get anywhere, so it is given a
    // turn before the list is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(mock->notifications().isEmpty()) << "shown before its second had passed";
    // Brings the total to 1000 ms, the moment at which the request falls due.
    time.advance(1ms);
    ASSERT_TRUE(waitUntil([this] { return mock->notifications().size() == 1; }));

    const NotificationMock::Notification shown = mock->notifications().constFirst();
    EXPECT_EQ(shown.applicationName, QCoreApplication::applicationName());
    EXPECT_EQ(shown.summary, NotificationManager::title());
    // The template reads bodies as markup: the name arrives as text, not as tags.
    EXPECT_EQ(shown.body, NotificationManager::subtitle(alert).toHtmlEscaped());
    EXPECT_TRUE(shown.body.contains(
        QStringLiteral("&lt;b&gt;Tom &amp; &quot;Jerry&quot;&lt;/b&gt; &lt;a href='x'&gt;")))
        << shown.body.toStdString();
    EXPECT_EQ(shown.hints.value(QStringLiteral("sound-name")).toString(),
              QString::fromLatin1(FreedesktopNotificationCenter::defaultSoundName));
    // The application is not active here, so the sound is asked for and nothing suppresses it.
    EXPECT_FALSE(shown.hints.contains(QStringLiteral("suppress-sound")));
    EXPECT_EQ(shown.hints.value(QStringLiteral("desktop-entry")).toString(),
              QStringLiteral("wendlebrook"));
}

TEST_F(DesktopNotifications, ABodyThatIsNotReadAsMarkupIsSentAsItIs)
{
    // The capabilities leave out markup and actions. Escaping the body for such a service would
    // put "&lt;b&gt;" before the user's eyes.
    start({QStringLiteral("body"), QStringLiteral("sound")});
    post(request(hostileName));
    const QList<NotificationMock::Notification> shown = mock->notifications();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].body, hostileName);
    EXPECT_TRUE(shown[0].actions.isEmpty()) << "the service offers no actions";
}

struct ForegroundCase
{
    const char* label;
    bool active;
    bool defaultSound;
    // Follows from the two fields above: there is a sound only if the request wants one and the
    // application is in the background.
    bool withSound;
};

class ForegroundPresentation : public DesktopNotifications,
                               public ::testing::WithParamInterface<ForegroundCase>
{};

TEST_P(ForegroundPresentation, IsShownWithoutItsSoundWhileTheApplicationIsActive)
{
    const ForegroundCase& c = GetParam();
    start();
    // Set after the center was made; its callback reads the value when the request is presented.
    active = c.active;
    NotificationRequest keys = request(QStringLiteral("Keys"));
    keys.defaultSound = c.defaultSound;
    post(keys);

    const QList<NotificationMock::Notification> shown = mock->notifications();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].hints.contains(QStringLiteral("sound-name")), c.withSound);
    // An absent hint gives an invalid QVariant, which converts to false, so this line covers both
    // a missing hint and one that is set to false.
    EXPECT_EQ(shown[0].hints.value(QStringLiteral("suppress-sound")).toBool(), !c.withSound);
}

INSTANTIATE_TEST_SUITE_P(Cases, ForegroundPresentation,
                         ::testing::Values(ForegroundCase{"background", false, true, true},
                                           ForegroundCase{"active", true, true, false},
                                           ForegroundCase{"silentRequest", false, false, false}),
                         LabelName());

TEST_F(DesktopNotifications, AFailedPostIsReportedAndSettles)
{
    start();
    // Replaces the mock's Notify with one that raises an error. The signature has to be the eight
    // arguments that the client sends, or the call would fail for another reason than the one
    // tested.
    mock->addMethod(NotificationMock::path, NotificationMock::interface, QStringLiteral("Notify"),
                    QStringLiteral("susssasa{sv}i"),
                    QStringLiteral("raise dbus.exceptions.DBusException('full', "
                                   "name='org.freedesktop.Notifications.Error')"));
    post(request(QStringLiteral("Keys")));
    // One call in all: the failed request was not sent again before it settled.
    EXPECT_EQ(mock->callCount(NotificationMock::path, "Notify"), 1);

    // No service at all by the time the request is due.
    mock->stop();
    post(request(QStringLiteral("Wallet")));
}

TEST_F(DesktopNotifications, AClickOnOurNotificationBringsTheApplicationForward)
{
    start({QStringLiteral("body"), QStringLiteral("actions")});
    post(request(QStringLiteral("Keys"), QStringLiteral("keys-request")));
    const QList<NotificationMock::Notification> shown = mock->notifications();
    ASSERT_EQ(shown.size(), 1);
    // A click on the notification itself is an action too, with the key "default" and an empty
    // text. It has to be offered for the service to report the click.
    EXPECT_EQ(shown[0].actions, (QStringList{QStringLiteral("default"), QString()}));

    // The template numbers notifications from 1.
    const auto invoke = [this](uint id, const QString& action) {
        mock->emitSignal(NotificationMock::path, NotificationMock::interface,
                         QStringLiteral("ActionInvoked"), QStringLiteral("us"), {id, action});
    };
    // A number that is not ours and a key that we never offered. Both go out before the genuine
    // click, so a wrong reaction to them would already be in the lists when the wait ends.
    invoke(7, QStringLiteral("default"));
    invoke(1, QStringLiteral("snooze"));
    // Anyone else on the bus claiming to be the service is not listened to.
    QDBusConnection stranger = bus.connect();
    // Path, interface and member are the same as in the service's own signal, so the sender is all
    // that tells the two apart.
    QDBusMessage forged = QDBusMessage::createSignal(
        NotificationMock::path, NotificationMock::interface, QStringLiteral("ActionInvoked"));
    // The cast gives the argument the D-Bus type of the genuine signal. With another type the
    // signal could be dropped for its signature and the test would prove nothing about the sender.
    forged << uint(1) << QStringLiteral("default");
    stranger.send(forged);
    // The bus has passed the forged signal on once it answers the stranger's next call, so it
    // reaches the client before the genuine one.
    stranger.interface()->isServiceRegistered(NotificationMock::interface);
    invoke(1, QStringLiteral("default"));

    ASSERT_TRUE(waitUntil([this] { return !heard.responses.isEmpty(); }));
    // Comparing the whole list shows that exactly one of the four signals was answered.
    EXPECT_EQ(heard.responses, QStringList{QStringLiteral("keys-request")});
    EXPECT_EQ(broughtForward, 1);
}

// The first text contains tags on purpose. Unlike the body, the texts of actions are expected to
// arrive unescaped.
const QList<NotificationAction> twoActions{
    {QStringLiteral("leave"), QStringLiteral("<b>Leave</b> It Here")},
    {QStringLiteral("later"), QStringLiteral("Snooze 1 Hour")},
};

TEST_F(DesktopNotifications, ActionsGoWithTheNotificationOnlyWhereTheServiceShowsThem)
{
    for (const bool offersActions : {true, false}) {
        SCOPED_TRACE(offersActions ? "with actions" : "without actions");
        QStringList capabilities{QStringLiteral("body")};
        if (offersActions) {
            capabilities.append(QStringLiteral("actions"));
        }
        // Does nothing in the first round. In the second it removes the old mock before `start`
        // makes another with different capabilities; `start` replaces the center as well.
        mock.reset();
        start(capabilities);
        NotificationRequest withActions = request(QStringLiteral("Keys"));
        withActions.actions = twoActions;
        post(withActions);
        const QList<NotificationMock::Notification> shown = mock->notifications();
        ASSERT_EQ(shown.size(), 1);
        // Key and text in pairs, after the click on the notification itself.
        EXPECT_EQ(shown[0].actions,
                  offersActions
                      ? (QStringList{QStringLiteral("default"), QString(), QStringLiteral("leave"),
                                     QStringLiteral("<b>Leave</b> It Here"),
                                     QStringLiteral("later"), QStringLiteral("Snooze 1 Hour")})
                      : QStringList());
        // Both rounds share one bus, so the first service leaves it before the second one starts
        // there.
        mock->stop();
    }
}

struct InvocationCase
{
    const char* label;
    /// Which notification: ours (the template's first), or one this client never sent.
    bool ours;
    // The key that the service reports, not the text shown on the button.
    const char* action;
    /// What reaches the delegate; none for nothing.
    std::optional<NotificationResponse> response;
    // Whether the invocation under test brings the application forward; the closing tap, which
    // does so in every case, is not counted here.
    bool broughtForward;
};

class ActionInvocation : public DesktopNotifications,
                         public ::testing::WithParamInterface<InvocationCase>
{};

TEST_P(ActionInvocation, ReachesTheDelegateOnlyForOurNotificationAndItsActions)
{
    const InvocationCase& c = GetParam();
    start({QStringLiteral("body"), QStringLiteral("actions")});
    NotificationRequest withActions = request(QStringLiteral("Keys"), QStringLiteral("keys"));
    withActions.actions = twoActions;
    // Posted before the foreign notification, so that ours gets number 1.
    post(withActions);
    // Another client's notification, numbered 2 by the service.
    mock->call(NotificationMock::path, NotificationMock::interface, QStringLiteral("Notify"),
               {QStringLiteral("Other"), uint(0), QString(), QStringLiteral("Other"), QString(),
                QStringList{QStringLiteral("leave"), QStringLiteral("Leave")}, QVariantMap(),
                int(-1)});

    invoke(c.ours ? 1 : 2, QString::fromLatin1(c.action));
    // A last tap on ours marks when the service's signals have all arrived.
    invoke(1, QStringLiteral("default"));
    // The closing tap adds one to whatever the case itself adds. For "tap" the count has to exceed
    // 1 and reaches 2; for "firstAction" it has to exceed 0 and reaches 1.
    ASSERT_TRUE(waitUntil([this, &c] { return broughtForward > int(c.broughtForward); }));
    // The second field stays empty for a click on the notification itself, as opposed to one on a
    // button.
    const NotificationResponse tap{QStringLiteral("keys"), {}};
    const QList<NotificationResponse> expected = c.response
                                                     ? QList<NotificationResponse>{*c.response, tap}
                                                     : QList<NotificationResponse>{tap};
    // Comparing whole lists checks the order too and rules out an extra answer to the invocation
    // under test.
    EXPECT_EQ(heard.answers, expected);
}

// The refused cases are near misses. "Snooze 1 Hour" is the text of an action whose key is
// "later". The foreign action uses the key "leave", which ours has too, so only the number can
// tell them apart. An empty key must not pass for a tap, whose answer carries no action.
INSTANTIATE_TEST_SUITE_P(
    Cases, ActionInvocation,
    ::testing::Values(
        InvocationCase{"tap", true, "default", NotificationResponse{QStringLiteral("keys"), {}},
                       true},
        InvocationCase{"firstAction", true, "leave",
                       NotificationResponse{QStringLiteral("keys"), QStringLiteral("leave")},
                       false},
        InvocationCase{"secondAction", true, "later",
                       NotificationResponse{QStringLiteral("keys"), QStringLiteral("later")},
                       false},
        InvocationCase{"unknownKey", true, "delete-everything", std::nullopt, false},
        InvocationCase{"emptyKey", true, "", std::nullopt, false},
        InvocationCase{"textInsteadOfKey", true, "Snooze 1 Hour", std::nullopt, false},
        InvocationCase{"foreignNotificationsAction", false, "leave", std::nullopt, false},
        InvocationCase{"foreignNotificationsTap", false, "default", std::nullopt, false}),
    LabelName());

TEST_F(DesktopNotifications, RequestsStillWaitingWhenTheCentreGoesAwayAreDropped)
{
    start();
    center->add(request(QStringLiteral("Keys")), [](const QString&) {});
    // Destroyed while the request still has its whole second to wait.
    center.reset();
    // Passes the moment when the request would have been due. Anything still scheduled would run
    // now, with its center gone.
    time.advance(1s);
    QCoreApplication::processEvents();
    EXPECT_EQ(mock->callCount(NotificationMock::path, "Notify"), 0);
}

} // namespace
