// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BluezDiscovery.h"

#include "DBusAnswer.h"
#include "adapter1_interface.h"

#include <QDBusPendingReply>

namespace {

const QString inProgress = QStringLiteral("org.bluez.Error.InProgress");

} // namespace

BluezDiscovery::BluezDiscovery(const QDBusConnection& bus, const QString& owner,
                               const QString& adapterPath, QObject* parent)
    : QObject(parent)
    , m_bus(bus)
    , m_owner(owner)
    , m_adapterPath(adapterPath)
{
    m_retry.setSingleShot(true);
    m_retry.setInterval(retryDelayMs);
    connect(&m_retry, &QTimer::timeout, this, [this] {
        if (m_wanted && m_session == Session::none) {
            start(false);
        }
    });
}

BluezDiscovery::~BluezDiscovery()
{
    if (m_session == Session::none) {
        return;
    }
    // bluetoothd also ends the session of a client that leaves the bus, but a call still queued
    // when the process ends would be lost, and the connection may outlive us.
    QDBusMessage stop = QDBusMessage::createMethodCall(
        m_owner, m_adapterPath,
        QString::fromLatin1(OrgBluezAdapter1Interface::staticInterfaceName()),
        QStringLiteral("StopDiscovery"));
    m_bus.call(stop, QDBus::Block, finalStopTimeoutMs);
}

void BluezDiscovery::request(bool duplicateData)
{
    m_wanted = true;
    m_duplicateData = duplicateData;
    // Renewed at every advertisement: only a change of options or a stopped session costs a call.
    if (m_session == Session::none && !m_retry.isActive()) {
        start(false);
    } else if (m_session == Session::active && m_sessionDuplicateData != duplicateData) {
        start(false);
    }
}

void BluezDiscovery::stop()
{
    const bool hadSession = m_session != Session::none;
    // Answers to a start still under way are dropped, so it is not carried on.
    forget();
    if (hadSession) {
        OrgBluezAdapter1Interface adapter(m_owner, m_adapterPath, m_bus);
        adapter.StopDiscovery(); // a session that never started is refused, which is as good
    }
}

void BluezDiscovery::forget()
{
    m_wanted = false;
    setSession(Session::none);
    m_retry.stop();
    ++m_attempt;
}

void BluezDiscovery::discoveringChanged(bool discovering)
{
    // Stopped under us (a connection attempt, a controller reset, another program): our session
    // may still be registered, so end it before starting a new one.
    if (!discovering && m_wanted && m_session == Session::active) {
        start(true);
    }
}

void BluezDiscovery::start(bool stopFirst)
{
    setSession(Session::starting);
    m_sessionDuplicateData = m_duplicateData;
    const quint64 attempt = ++m_attempt;
    OrgBluezAdapter1Interface adapter(m_owner, m_adapterPath, m_bus);
    if (stopFirst) {
        adapter.StopDiscovery(); // its answer does not matter; the calls are handled in order
    }
    // An RSSI threshold makes bluetoothd report every advertisement's strength, not only changes
    // of several dB.
    const QVariantMap filter{
        {QStringLiteral("Transport"), QStringLiteral("le")},
        {QStringLiteral("RSSI"), QVariant::fromValue<qint16>(-127)},
        {QStringLiteral("DuplicateData"), m_duplicateData},
    };
    whenAnswered(adapter.SetDiscoveryFilter(filter), attempt, [this, attempt](const auto&) {
        // Without the filter, discovery still finds devices, only less often.
        OrgBluezAdapter1Interface adapter(m_owner, m_adapterPath, m_bus);
        whenAnswered(adapter.StartDiscovery(), attempt, [this](const QDBusPendingCall& reply) {
            // Already running for us is as good as started.
            started(!reply.isError() || reply.error().name() == inProgress);
        });
    });
}

void BluezDiscovery::whenAnswered(const QDBusPendingCall& call, quint64 attempt,
                                  std::function<void(const QDBusPendingCall&)> next)
{
    ::whenAnswered(call, this,
                   [this, attempt, next = std::move(next)](const QDBusPendingCall& reply) {
                       if (attempt == m_attempt && !refused(reply)) {
                           next(reply);
                       }
                   });
}

bool BluezDiscovery::refused(const QDBusPendingCall& reply)
{
    if (!reply.isError() || reply.error().type() != QDBusError::AccessDenied) {
        return false;
    }
    forget();
    emit accessDenied();
    return true;
}

void BluezDiscovery::started(bool ok)
{
    if (!ok) {
        setSession(Session::none);
        m_retry.start();
        return;
    }
    setSession(Session::active);
    if (m_sessionDuplicateData != m_duplicateData) {
        start(false);
    }
}

void BluezDiscovery::setSession(Session session)
{
    const bool wasActive = isActive();
    m_session = session;
    if (isActive() != wasActive) {
        emit activeChanged(isActive());
    }
}
