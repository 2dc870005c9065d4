#pragma once

#include "Models/DistanceType.h"

#include <memory>
#include <optional>

#include <QDateTime>
#include <QString>
#include <QUuid>

class NotificationCenter;

/// Hears whether notifications were permitted.
class NotificationManagerDelegate
{
public:
    virtual ~NotificationManagerDelegate() = default;
    virtual void notificationAuthorizationDidFinish(bool granted) = 0;
};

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

/// Asks for notification permission and posts the left-behind notifications.
class NotificationManager
{
public:
    explicit NotificationManager(NotificationCenter& center)
        : m_center(center)
    {}
    NotificationManager(const NotificationManager&) = delete;
    NotificationManager& operator=(const NotificationManager&) = delete;

    /// Asks for alerts with sound; the answer goes to `delegate`, unless this manager has gone by
    /// the time the service answers.
    void requestAuthorization();
    /// Which device, how far and since when, one second from now; a tap leads to the device.
    void sendNotification(const LeftBehindAlert& alert);
    /// That nothing can be told left behind for now, and why.
    void sendWatchPaused(WatchPause why);

    static QString title();
    static QString subtitle(const LeftBehindAlert& alert);
    static QString pausedText(WatchPause why);
    /// The device a left-behind notification was about; none for any other notification.
    static std::optional<QUuid> deviceOf(const QString& notificationIdentifier);

    /// Not owned; the owner clears it before it goes away.
    NotificationManagerDelegate* delegate = nullptr;

private:
    void post(const QString& identifier, const QString& subtitle);

    NotificationCenter& m_center;
    std::shared_ptr<int> m_lifetime = std::make_shared<int>();
};
