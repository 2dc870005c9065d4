#pragma once

#include <memory>

#include <QString>

class NotificationCenter;

/// Hears whether notifications were permitted.
class NotificationManagerDelegate
{
public:
    virtual ~NotificationManagerDelegate() = default;
    virtual void notificationAuthorizationDidFinish(bool granted) = 0;
};

/// Asks for notification permission and posts the left-behind notification.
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
    /// "You forgot your  <name>  Check its last known location.", one second from now.
    void sendNotification(const QString& deviceName);

    static QString title();
    static QString subtitle(const QString& deviceName);

    /// Not owned; the owner clears it before it goes away.
    NotificationManagerDelegate* delegate = nullptr;

private:
    NotificationCenter& m_center;
    std::shared_ptr<int> m_lifetime = std::make_shared<int>();
};
