#include "NotificationManager.h"

#include "Models/Localizable.h"
#include "Platform/NotificationCenter.h"

#include <QCoreApplication>
#include <QUuid>

void NotificationManager::requestAuthorization()
{
    m_center.requestAuthorization([this, alive = std::weak_ptr<int>(m_lifetime)](bool granted) {
        if (!alive.expired() && delegate) {
            delegate->notificationAuthorizationDidFinish(granted);
        }
    });
}

void NotificationManager::sendNotification(const QString& deviceName)
{
    NotificationRequest request;
    request.identifier = QUuid::createUuid().toString(QUuid::WithoutBraces);
    request.title = title();
    request.subtitle = subtitle(deviceName);
    request.defaultSound = true;
    request.delay = std::chrono::seconds(1);
    m_center.add(request, [](const QString& error) {
        if (!error.isEmpty()) {
            qWarning().noquote() << error;
        }
    });
}

QString NotificationManager::title()
{
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("Wendlebrook") : name;
}

QString NotificationManager::subtitle(const QString& deviceName)
{
    return Localizable::text("alert.notificationForgot") + QStringLiteral("  ") + deviceName +
           QStringLiteral("  ") + Localizable::text("alert.notificationCheck");
}
