// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BluezObjects.h"

#include "DBusAnswer.h"
#include "Platform/Logging.h"
#include "objectmanager_interface.h"

#include <QDBusPendingReply>
#include <QDBusServiceWatcher>

namespace {

const QString objectManagerInterface = QStringLiteral("org.freedesktop.DBus.ObjectManager");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

bool isAccessDenied(const QDBusError& error)
{
    return error.type() == QDBusError::AccessDenied;
}

} // namespace

// Nothing is known when the constructor returns: `owner()` stays empty until the event loop
// delivers the bus's answer or a watcher report, so a listener that connects right after
// construction misses no signal.
BluezObjects::BluezObjects(const QDBusConnection& bus, QObject* parent)
    : QObject(parent)
    , m_bus(bus)
    , m_watcher(new QDBusServiceWatcher(Bluez::service, m_bus,
                                        QDBusServiceWatcher::WatchForOwnerChange, this))
{
    // Comes before any subscription or call, because QtDBus must know the map types to match the
    // slots and to unpack the object list.
    Bluez::registerTypes();
    connect(
        m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
        [this](const QString&, const QString&, const QString& newOwner) { setOwner(newOwner); });
    // The watcher reports changes only; the current owner is asked for once. A change reported
    // before the answer is newer than it, and wins.
    const quint64 asked = m_generation;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetNameOwner"));
    call << Bluez::service;
    whenAnswered(m_bus.asyncCall(call), this, [this, asked](const QDBusPendingCall& answer) {
        const QDBusPendingReply<QString> reply = answer;
        // With `asked` at 0, a watcher report that arrives first raises `m_generation` to 1, and
        // this late answer is dropped.
        if (asked == m_generation) {
            // An error, as when nobody owns the name, becomes an empty owner. `ownerChanged` is
            // still emitted then, so listeners learn that the first lookup is over.
            setOwner(reply.isValid() ? reply.value() : QString());
        }
    });
}

// Moves everything from the old owner to the new one; an empty `owner` means there is none. The
// order of the steps matters.
void BluezObjects::setOwner(const QString& owner)
{
    // Voids every answer still under way, both the first owner lookup and any object list asked of
    // the previous owner.
    ++m_generation;
    if (!m_owner.isEmpty()) {
        // Must run before `m_owner` is overwritten, since `subscribe` uses it to name the sender
        // to disconnect from.
        subscribe(false);
    }
    m_owner = owner;
    if (!m_owner.isEmpty()) {
        // Subscribing before the list is requested leaves no gap in which a change could go
        // unheard.
        subscribe(true);
    }
    // Emitted before the request below, so listeners can drop the old owner's objects before the
    // new snapshot arrives.
    emit ownerChanged();
    if (!m_owner.isEmpty()) {
        refresh();
    }
}

// Connecting and disconnecting share one set of arguments, because QtDBus removes a hook only when
// they match those it was made with.
void BluezObjects::subscribe(bool on)
{
    // Bound to the owner's unique name, so that only bluetoothd itself is heard.
    const auto hook = [this, on](const QString& path, const QString& interface, const QString& name,
                                 const char* slot) {
        if (on) {
            if (!m_bus.connect(m_owner, path, interface, name, this, slot)) {
                qCWarning(lcRadio, "Bluetooth: cannot follow %s.%s: %s", qPrintable(interface),
                          qPrintable(name), qPrintable(m_bus.lastError().message()));
            }
        } else {
            m_bus.disconnect(m_owner, path, interface, name, this, slot);
        }
    };
    hook(QStringLiteral("/"), objectManagerInterface, QStringLiteral("InterfacesAdded"),
         SLOT(onInterfacesAdded(QDBusObjectPath, DBusInterfaceMap, QDBusMessage)));
    hook(QStringLiteral("/"), objectManagerInterface, QStringLiteral("InterfacesRemoved"),
         SLOT(onInterfacesRemoved(QDBusObjectPath, QStringList, QDBusMessage)));
    // The empty path matches every object, so one hook covers all adapters and devices.
    hook(QString(), propertiesInterface, QStringLiteral("PropertiesChanged"),
         SLOT(onPropertiesChanged(QString, QVariantMap, QStringList, QDBusMessage)));
}

// Leaves `m_generation` alone, so overlapping calls for the same owner each bring their own
// snapshot.
void BluezObjects::refresh()
{
    if (m_owner.isEmpty()) {
        return;
    }
    OrgFreedesktopDBusObjectManagerInterface manager(m_owner, QStringLiteral("/"), m_bus);
    whenAnswered(manager.GetManagedObjects(), this,
                 [this, asked = m_generation](const QDBusPendingCall& answer) {
                     if (asked != m_generation) {
                         return;
                     }
                     const QDBusPendingReply<DBusManagedObjects> reply = answer;
                     if (reply.isValid()) {
                         emit snapshot(reply.value());
                     } else if (isAccessDenied(reply.error())) {
                         emit accessDenied();
                     } else {
                         // Other failures are only logged: no signal goes out, and the list is
                         // requested again only by `refresh` or a new owner.
                         qCWarning(lcRadio, "Bluetooth: bluetoothd did not list its objects: %s",
                                   qPrintable(reply.error().message()));
                     }
                 });
}

// Both sides are unique bus names, so a restarted bluetoothd does not pass for its predecessor.
bool BluezObjects::fromOwner(const QDBusMessage& message) const
{
    // Signals queued before the owner changed may still arrive.
    return !m_owner.isEmpty() && message.service() == m_owner;
}

void BluezObjects::onInterfacesAdded(const QDBusObjectPath& path,
                                     const DBusInterfaceMap& interfaces,
                                     const QDBusMessage& message)
{
    if (fromOwner(message)) {
        emit interfacesAdded(path.path(), interfaces);
    }
}

void BluezObjects::onInterfacesRemoved(const QDBusObjectPath& path, const QStringList& interfaces,
                                       const QDBusMessage& message)
{
    if (fromOwner(message)) {
        emit interfacesRemoved(path.path(), interfaces);
    }
}

void BluezObjects::onPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                       const QStringList& invalidated, const QDBusMessage& message)
{
    if (fromOwner(message)) {
        // The signal's own arguments do not say which object changed; the path comes from the
        // message.
        emit propertiesChanged(message.path(), interface, changed, invalidated);
    }
}
