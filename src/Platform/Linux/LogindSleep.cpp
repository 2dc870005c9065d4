// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogindSleep.h"

#include "DBusAnswer.h"

#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>

namespace {

const QString service = QStringLiteral("org.freedesktop.login1");
const QString path = QStringLiteral("/org/freedesktop/login1");
const QString manager = QStringLiteral("org.freedesktop.login1.Manager");

} // namespace

LogindSleep::LogindSleep(const QDBusConnection& bus, QObject* parent)
    : QObject(parent)
    , m_bus(bus)
    , m_watcher(
          new QDBusServiceWatcher(service, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this))
{
    // A new logind knows nothing of the old one's lock, and a sleep that the old one announced
    // is over: there will be no wake-up from it.
    connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& owner) {
                m_lock = QDBusUnixFileDescriptor();
                if (std::exchange(m_sleeping, false)) {
                    emit woke();
                }
                if (!owner.isEmpty()) {
                    takeDelayLock();
                }
            });
    // Naming the service makes the bus library pass on only what logind's owner sends.
    m_bus.connect(service, path, manager, QStringLiteral("PrepareForSleep"), this,
                  SLOT(prepareForSleep(bool)));
    takeDelayLock();
}

void LogindSleep::takeDelayLock()
{
    QDBusMessage inhibit =
        QDBusMessage::createMethodCall(service, path, manager, QStringLiteral("Inhibit"));
    inhibit << QStringLiteral("sleep") << QStringLiteral("Wendlebrook")
            << QStringLiteral("Stops Bluetooth discovery before sleep") << QStringLiteral("delay");
    // Without logind, or refused by its policy, sleep simply does not wait.
    whenAnswered(m_bus.asyncCall(inhibit), this, [this](const QDBusPendingCall& call) {
        const QDBusPendingReply<QDBusUnixFileDescriptor> reply(call);
        if (reply.isValid() && !m_sleeping) {
            m_lock = reply.value();
        }
    });
}

void LogindSleep::prepareForSleep(bool sleeping)
{
    if (sleeping == std::exchange(m_sleeping, sleeping)) {
        return;
    }
    if (sleeping) {
        emit aboutToSleep();
        // Closing our copy of the descriptor lets logind go on.
        m_lock = QDBusUnixFileDescriptor();
    } else {
        emit woke();
        takeDelayLock();
    }
}
