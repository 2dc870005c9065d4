// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "NotificationManager.h"

#include "Models/DistanceText.h"
#include "Models/Localizable.h"
#include "Models/ShownName.h"
#include "Platform/Logging.h"
#include "Platform/NotificationCenter.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

// A left-behind notification's identifier names its device, so that a tap on it, which the
// service reports by identifier alone, can lead there; the random part keeps every request its
// own.
const QString leftBehindPrefix = QStringLiteral("left-behind/");

QString randomPart()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// The keys travel over the bus and back; the texts are the user's language.
struct ActionKey
{
    LeftBehindAction action;
    const char* key;
};

constexpr ActionKey actionKeys[] = {
    {LeftBehindAction::leaveItHere, "leave-it-here"},
    {LeftBehindAction::snoozeHour, "snooze-hour"},
    {LeftBehindAction::untilBack, "until-back"},
};

QString titleOf(LeftBehindAction action)
{
    switch (action) {
    case LeftBehindAction::leaveItHere:
        return Localizable::text("alert.actionLeaveHere");
    case LeftBehindAction::snoozeHour:
        return Localizable::text("alert.actionSnoozeHour");
    case LeftBehindAction::untilBack:
        return Localizable::text("alert.actionUntilBack");
    }
    return {};
}

} // namespace

void NotificationManager::requestAuthorization()
{
    m_center.requestAuthorization([self = QPointer<NotificationManager>(this)](bool granted) {
        if (self) {
            emit self->authorizationAnswered(granted);
        }
    });
}

void NotificationManager::sendNotification(const LeftBehindAlert& alert)
{
    post(leftBehindPrefix + alert.device.toString(QUuid::WithoutBraces) + QLatin1Char('/') +
             randomPart(),
         subtitle(alert), leftBehindActions());
}

void NotificationManager::sendWatchPaused(WatchPause why)
{
    post(randomPart(), pausedText(why));
}

void NotificationManager::post(const QString& identifier, const QString& subtitle,
                               const QList<NotificationAction>& actions)
{
    NotificationRequest request;
    request.identifier = identifier;
    request.title = title();
    request.subtitle = subtitle;
    request.defaultSound = true;
    request.delay = std::chrono::seconds(1);
    request.actions = actions;
    m_center.add(request, [](const QString& error) {
        if (!error.isEmpty()) {
            qCWarning(lcNotifications).noquote() << error;
        }
    });
}

QString NotificationManager::title()
{
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("Wendlebrook") : name;
}

QString NotificationManager::subtitle(const LeftBehindAlert& alert)
{
    const QString since = Localizable::shortTime(alert.since.toLocalTime().time());
    // One pass over all three: a name that holds "%2" stays as it is. The name is kept to one
    // line between directional isolates, so that a right-to-left override in it cannot turn the
    // rest of the sentence round.
    return Localizable::text("alert.leftBehind")
        .arg(ShownName::quoted(alert.name), cardDistanceText(alert.metres, alert.unit), since);
}

QString NotificationManager::pausedText(WatchPause why)
{
    switch (why) {
    case WatchPause::bluetoothOff:
        return Localizable::text("alert.watchPausedBluetoothOff");
    case WatchPause::notPermitted:
        return Localizable::text("alert.watchPausedNotPermitted");
    case WatchPause::noAdapter:
        return Localizable::text("alert.watchPausedNoAdapter");
    case WatchPause::noService:
        return Localizable::text("alert.watchPausedNoService");
    case WatchPause::asleep:
        return Localizable::text("alert.watchPausedAsleep");
    }
    return {};
}

std::optional<QUuid> NotificationManager::deviceOf(const QString& notificationIdentifier)
{
    if (!notificationIdentifier.startsWith(leftBehindPrefix)) {
        return std::nullopt;
    }
    const QStringView rest = QStringView(notificationIdentifier).mid(leftBehindPrefix.size());
    const qsizetype end = rest.indexOf(QLatin1Char('/'));
    const QUuid device = end < 0 ? QUuid() : QUuid::fromString(rest.left(end));
    if (device.isNull()) {
        return std::nullopt;
    }
    return device;
}

QList<NotificationAction> NotificationManager::leftBehindActions()
{
    QList<NotificationAction> actions;
    for (const ActionKey& action : actionKeys) {
        actions.append({QString::fromLatin1(action.key), titleOf(action.action)});
    }
    return actions;
}

std::optional<LeftBehindAction> NotificationManager::leftBehindActionOf(const QString& key)
{
    for (const ActionKey& action : actionKeys) {
        if (key == QLatin1String(action.key)) {
            return action.action;
        }
    }
    return std::nullopt;
}
