// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>

#include <QFlags>
#include <QList>
#include <QString>

/// How a notification that arrives while the application is in the foreground is shown.
enum class NotificationPresentationOption {
    banner = 0x1,
    sound = 0x2,
    badge = 0x4,
    list = 0x8,
};
Q_DECLARE_FLAGS(NotificationPresentationOptions, NotificationPresentationOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(NotificationPresentationOptions)

/// What the user did with a notification: tapped it, or chose one of its actions.
struct NotificationResponse
{
    QString identifier;
    /// The key of the action chosen; empty for a tap on the notification itself.
    QString action;

    bool isTap() const { return action.isEmpty(); }
    bool operator==(const NotificationResponse&) const = default;
};

/// Decides how notifications are shown in the foreground and hears the user's answers to them.
class NotificationCenterDelegate
{
public:
    virtual ~NotificationCenterDelegate() = default;

    virtual NotificationPresentationOptions willPresentNotification(const QString& identifier) = 0;
    virtual void didReceiveNotificationResponse(const NotificationResponse& response) = 0;
};

/// A button on a notification: `key` comes back in the response, `title` is shown.
struct NotificationAction
{
    QString key;
    QString title;

    bool operator==(const NotificationAction&) const = default;
};

/// A local notification to show once `delay` has passed.
struct NotificationRequest
{
    /// Requests never replace one another: each has an identifier of its own.
    QString identifier;
    QString title;
    /// Plain text; implementations escape it where the service reads markup.
    QString subtitle;
    bool defaultSound = false;
    std::chrono::milliseconds delay{0};
    /// Offered where the service shows actions; a tap on the notification is always reported.
    QList<NotificationAction> actions{};
};

/// The application's notification service. Implementations that post notifications ask
/// `presentationInForeground` before showing one while the application is active, and report a
/// tap or a chosen action through `userResponded`.
class NotificationCenter
{
public:
    virtual ~NotificationCenter() = default;

    /// Asks for permission to show alerts with sound; `completion` learns whether it was given.
    virtual void requestAuthorization(std::function<void(bool granted)> completion) = 0;
    /// Schedules `request`; `completion` gets an error text, empty when the request was taken.
    virtual void add(const NotificationRequest& request,
                     std::function<void(const QString& error)> completion) = 0;
    /// Runs `done` once every request added so far has been shown or has failed: at once when
    /// none is waiting.
    virtual void whenSettled(std::function<void()> done) = 0;

    void setDelegate(NotificationCenterDelegate* delegate) { m_delegate = delegate; }
    NotificationCenterDelegate* delegate() const { return m_delegate; }

    /// Nothing is shown in the foreground unless the delegate asks for it.
    NotificationPresentationOptions presentationInForeground(const QString& identifier) const
    {
        return m_delegate ? m_delegate->willPresentNotification(identifier)
                          : NotificationPresentationOptions();
    }
    void userResponded(const NotificationResponse& response) const
    {
        if (m_delegate) {
            m_delegate->didReceiveNotificationResponse(response);
        }
    }

private:
    NotificationCenterDelegate* m_delegate = nullptr;
};
