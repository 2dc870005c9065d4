// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>

#include <QList>
#include <QObject>
#include <QString>

/// What the user did with a notification: tapped it, or chose one of its actions.
struct NotificationResponse
{
    QString identifier;
    /// The key of the action chosen; empty for a tap on the notification itself.
    QString action;

    bool isTap() const { return action.isEmpty(); }
    bool operator==(const NotificationResponse&) const = default;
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

/// The application's notification service. Its signals come on the main thread.
class NotificationCenter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Asks for permission to show alerts with sound; `completion` learns whether it was given.
    virtual void requestAuthorization(std::function<void(bool granted)> completion) = 0;
    /// Schedules `request`; `completion` gets an error text, empty when the request was taken.
    virtual void add(const NotificationRequest& request,
                     std::function<void(const QString& error)> completion) = 0;
    /// Runs `done` once every request added so far has been shown or has failed: at once when
    /// none is waiting.
    virtual void whenSettled(std::function<void()> done) = 0;

signals:
    /// The user tapped a notification or chose one of its actions.
    void userResponded(const NotificationResponse& response);
};
