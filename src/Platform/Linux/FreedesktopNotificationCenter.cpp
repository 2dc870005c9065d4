// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FreedesktopNotificationCenter.h"

#include "DBusAnswer.h"
#include "Platform/Logging.h"
#include "Platform/Scheduler.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace {

// Shows notifications by calling the desktop's D-Bus service and turns the service's signals into
// user responses. A request first waits in the scheduler; then `post` asks for the capabilities,
// `notify` sends what they allow, and the number in the reply is kept in `m_shown`, where the
// signal slots look it up. `m_pending` counts a request from `add` until `settle`, so each way an
// answer can end has to reach `settle` once.
const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");
const QString defaultAction = QStringLiteral("default");
// A service that does not answer within this time counts as absent.
constexpr int callTimeout = 10000;
// A click on a notification that has been pushed out of `m_shown` by newer ones is ignored.
constexpr qsizetype shownKept = 64;

void reportFailure(const QDBusError& error)
{
    qCWarning(lcNotifications).noquote() << "Could not show the notification:" << error.message();
}

} // namespace

FreedesktopNotificationCenter::FreedesktopNotificationCenter(const QDBusConnection& bus,
                                                             Scheduler& scheduler, Options options,
                                                             QObject* parent)
    : NotificationCenter(parent)
    , m_bus(bus)
    , m_scheduler(scheduler)
    , m_options(std::move(options))
{
    // With the service's name given, the bus delivers only signals its current owner sent.
    m_bus.connect(service, path, interface, QStringLiteral("ActionInvoked"), this,
                  SLOT(actionInvoked(uint, QString)));
    // The SLOT text is matched at run time: changing the slot's parameters without changing this
    // text still compiles, but the signal no longer arrives.
    m_bus.connect(service, path, interface, QStringLiteral("NotificationClosed"), this,
                  SLOT(notificationClosed(uint, uint)));
}

FreedesktopNotificationCenter::~FreedesktopNotificationCenter() = default;

void FreedesktopNotificationCenter::requestAuthorization(
    std::function<void(bool granted)> completion)
{
    // The capabilities themselves are not looked at here. An error reply, including the one for a
    // call that timed out, gives false.
    call(QStringLiteral("GetCapabilities"), {},
         [completion = std::move(completion)](const QDBusPendingCall& reply) {
             completion(!reply.isError());
         });
}

void FreedesktopNotificationCenter::add(const NotificationRequest& request,
                                        std::function<void(const QString& error)> completion)
{
    // Counted before the delay starts, so a `whenSettled` right after `add` also waits for a
    // notification that is not due yet.
    ++m_pending;
    m_scheduler.postAfter(request.delay, this, [this, request] { post(request); });
    // Runs before anything is sent and so reports no error; a later failure of the service is only
    // logged.
    completion({});
}

void FreedesktopNotificationCenter::post(const NotificationRequest& request)
{
    // Read when the notification is due, before the service is asked, and carried along to
    // `notify`. Without an `isActive` function the application counts as being in the background,
    // and the sound stays.
    const bool withSound = !(m_options.isActive && m_options.isActive());
    // Asked every time: whether the body is read as markup depends on the service running now.
    call(QStringLiteral("GetCapabilities"), {},
         [this, request, withSound](const QDBusPendingCall& answer) {
             const QDBusPendingReply<QStringList> reply = answer;
             if (reply.isError()) {
                 reportFailure(reply.error());
                 // The request ends here without reaching `notify`; without this the count would
                 // stay above zero and the `whenSettled` callbacks would never run.
                 settle();
                 return;
             }
             notify(request, reply.value(), withSound);
         });
}

void FreedesktopNotificationCenter::notify(const NotificationRequest& request,
                                           const QStringList& capabilities, bool withSound)
{
    // The body carries a name the radio heard: it must never become markup.
    const QString body = capabilities.contains(QStringLiteral("body-markup"))
                             ? request.subtitle.toHtmlEscaped()
                             : request.subtitle;
    // The urgency is a `uchar` so that it travels as a D-Bus byte, the type the notification
    // specification gives it; a plain 1 would go out as a 32-bit integer.
    QVariantMap hints{
        {QStringLiteral("desktop-entry"), QStringLiteral("wendlebrook")},
        {QStringLiteral("urgency"), QVariant::fromValue(uchar(1))},
    };
    if (request.defaultSound && withSound) {
        hints.insert(QStringLiteral("sound-name"), QString::fromLatin1(defaultSoundName));
    } else {
        hints.insert(QStringLiteral("suppress-sound"), true);
    }
    // Pairs of key and text; "default" is a click on the notification itself.
    QStringList actions;
    // Only the keys really sent, for `actionInvoked` to check against. The default action is left
    // out because it is handled separately there.
    QStringList keys;
    if (capabilities.contains(QStringLiteral("actions"))) {
        actions = {defaultAction, QString()};
        for (const NotificationAction& action : request.actions) {
            // A request's own "default" would repeat the pair above. Keys "reply" and "default"
            // thus send the pairs for "default" and "reply", and `keys` holds just "reply".
            if (action.key.isEmpty() || action.key == defaultAction) {
                continue;
            }
            actions << action.key << action.title;
            keys << action.key;
        }
    }
    // Order and types must match the signature of `Notify`, since the D-Bus types are taken from
    // the variants. The 0 replaces no earlier notification, and -1 leaves the display time to the
    // service.
    const QVariantList arguments{QCoreApplication::applicationName(),
                                 uint(0),
                                 QStringLiteral("wendlebrook"),
                                 request.title,
                                 body,
                                 actions,
                                 hints,
                                 int(-1)};
    call(QStringLiteral("Notify"), arguments,
         [this, identifier = request.identifier, keys](const QDBusPendingCall& answer) {
             const QDBusPendingReply<uint> reply = answer;
             if (reply.isError()) {
                 reportFailure(reply.error());
             } else {
                 // Makes room before appending: with 64 entries the first goes, and the new one
                 // brings the list back to 64.
                 if (m_shown.size() == shownKept) {
                     m_shown.removeFirst();
                 }
                 m_shown.append({reply.value(), identifier, keys});
             }
             settle();
         });
}

// `this` is the context of the answer, so callbacks that captured it do not run once the object is
// gone.
void FreedesktopNotificationCenter::call(const QString& method, const QVariantList& arguments,
                                         std::function<void(const QDBusPendingCall&)> answered)
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    whenAnswered(m_bus.asyncCall(message, callTimeout), this, std::move(answered));
}

void FreedesktopNotificationCenter::whenSettled(std::function<void()> done)
{
    // With nothing pending, `done` runs inside this call, not on a later turn.
    if (m_pending == 0) {
        done();
    } else {
        m_whenSettled.append(std::move(done));
    }
}

void FreedesktopNotificationCenter::settle()
{
    // Going from 2 to 1 returns here; only the step from 1 to 0 runs the waiting callbacks.
    if (--m_pending > 0) {
        return;
    }
    // The member is emptied before the first callback runs, so one that calls `whenSettled` again
    // appends to the new list and not to the one being walked.
    for (const std::function<void()>& done : std::exchange(m_whenSettled, {})) {
        done();
    }
}

void FreedesktopNotificationCenter::actionInvoked(uint id, const QString& action)
{
    // Anyone may own the service's name: only our own notifications, with the keys they were
    // sent with, are answered.
    const auto shown = std::find_if(m_shown.cbegin(), m_shown.cend(),
                                    [id](const Shown& entry) { return entry.id == id; });
    if (shown == m_shown.cend()) {
        return;
    }
    // Copied, because `bringForward` and the receivers of the signal run other code that may
    // change `m_shown` and leave `shown` dangling.
    const QString identifier = shown->identifier;
    if (action == defaultAction) {
        if (m_options.bringForward) {
            m_options.bringForward();
        }
        // An empty action key stands for a click on the notification itself.
        emit userResponded({identifier, {}});
    } else if (shown->actions.contains(action)) {
        // An action is done where the notification came from; nothing needs to come forward.
        emit userResponded({identifier, action});
    }
}

void FreedesktopNotificationCenter::notificationClosed(uint id, uint /*reason*/)
{
    // Whatever the reason, the entry goes, and an action signal arriving afterwards for this
    // number is ignored. An unknown number changes nothing.
    m_shown.removeIf([id](const Shown& entry) { return entry.id == id; });
}
