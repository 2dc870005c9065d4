#pragma once

#include "Platform/NotificationCenter.h"

/// Stands in where no notification service can be reached: permission is refused, as it is when
/// no service answers, and requests fail with a message.
class UnavailableNotificationCenter final : public NotificationCenter
{
public:
    void requestAuthorization(std::function<void(bool granted)> completion) override
    {
        completion(false);
    }
    void add(const NotificationRequest&,
             std::function<void(const QString& error)> completion) override
    {
        completion(QStringLiteral("No notification service is available."));
    }
};
