// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/NotificationCenter.h"

#include <functional>
#include <memory>

#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QList>
#include <QObject>
#include <QStringList>

class Scheduler;

/// Notifications through the desktop's notification service (org.freedesktop.Notifications on
/// the session bus). Permission counts as given when the service answers.
class FreedesktopNotificationCenter final : public NotificationCenter
{
    Q_OBJECT

public:
    struct Options
    {
        /// Whether the application is in the foreground now; then a notification is shown
        /// without its sound, as the window already shows what happened.
        std::function<bool()> isActive;
        /// Brings the application forward after the user clicked one of its notifications.
        std::function<void()> bringForward;
    };

    FreedesktopNotificationCenter(const QDBusConnection& bus, Scheduler& scheduler,
                                  Options options = {}, QObject* parent = nullptr);
    ~FreedesktopNotificationCenter() override;

    void requestAuthorization(std::function<void(bool granted)> completion) override;
    void add(const NotificationRequest& request,
             std::function<void(const QString& error)> completion) override;

    void whenSettled(std::function<void()> done) override;

    /// The themed sound that stands for the default notification sound.
    static constexpr const char* defaultSoundName = "message-new-instant";

private slots:
    void actionInvoked(uint id, const QString& action);
    void notificationClosed(uint id, uint reason);

private:
    struct Shown
    {
        uint id;
        QString identifier;
        /// The keys of the actions it was sent with.
        QStringList actions;
    };

    void post(const NotificationRequest& request);
    void notify(const NotificationRequest& request, const QStringList& capabilities,
                bool withSound);
    void settle();
    /// Calls `method` of the service; `answered` runs on a later turn of the event loop.
    void call(const QString& method, const QVariantList& arguments,
              std::function<void(const QDBusPendingCall&)> answered);

    QDBusConnection m_bus;
    Scheduler& m_scheduler;
    Options m_options;
    /// The newest notifications the service showed, by its numbers; a service need not say
    /// when one is closed, so the oldest are forgotten.
    QList<Shown> m_shown;
    /// Requests waiting for their time or for the service's answer.
    int m_pending = 0;
    QList<std::function<void()>> m_whenSettled;
};
