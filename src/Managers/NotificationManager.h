// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Models/DistanceType.h"
#include "Platform/NotificationCenter.h"

#include <memory>
#include <optional>

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUuid>

/// A device left behind, as its notification tells it.
struct LeftBehindAlert
{
    QUuid device;
    /// The stored name; outside text, shown as plain text.
    QString name;
    /// From the user to where the device was last heard.
    double metres = 0;
    DistanceType unit = DistanceType::meter;
    /// When the user went beyond the radius.
    QDateTime since;
};

/// Why the radio cannot look for devices left behind.
enum class WatchPause {
    bluetoothOff,
    notPermitted,
    noAdapter,
    noService,
    asleep,
};

/// What a left-behind notification offers besides a tap on it.
enum class LeftBehindAction {
    leaveItHere,
    snoozeHour,
    untilBack,
};

/// Asks for notification permission and posts the left-behind notifications.
class NotificationManager : public QObject
{
    Q_OBJECT

public:
    explicit NotificationManager(NotificationCenter& center)
        : m_center(center)
    {}

    /// Asks for alerts with sound; the answer comes on `authorizationAnswered`, unless this
    /// manager has gone by the time the service answers.
    void requestAuthorization();
    /// Which device, how far and since when, one second from now, with the left-behind actions;
    /// a tap leads to the device.
    void sendNotification(const LeftBehindAlert& alert);
    /// That nothing can be told left behind for now, and why.
    void sendWatchPaused(WatchPause why);

    static QString title();
    static QString subtitle(const LeftBehindAlert& alert);
    static QString pausedText(WatchPause why);
    /// The device a left-behind notification was about; none for any other notification.
    static std::optional<QUuid> deviceOf(const QString& notificationIdentifier);
    /// "Leave It Here", "Snooze 1 Hour" and "Until It Is Back", in that order.
    static QList<NotificationAction> leftBehindActions();
    /// The action whose key came back in a response; none for a tap or a key never sent.
    static std::optional<LeftBehindAction> leftBehindActionOf(const QString& key);

signals:
    /// Whether notifications were permitted.
    void authorizationAnswered(bool granted);

private:
    void post(const QString& identifier, const QString& subtitle,
              const QList<NotificationAction>& actions = {});

    NotificationCenter& m_center;
};
