// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BluezTypes.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QStringList>

class QDBusServiceWatcher;

/// bluetoothd's objects as seen through its object manager: follows which process owns the
/// BlueZ name, fetches every object from it, and passes on its object and property changes.
/// Signals from any other sender are dropped. Nothing here waits for an answer.
class BluezObjects final : public QObject
{
    Q_OBJECT

public:
    explicit BluezObjects(const QDBusConnection& bus, QObject* parent = nullptr);

    const QDBusConnection& bus() const { return m_bus; }
    /// The unique bus name of the bluetoothd that answers now; empty while there is none.
    const QString& owner() const { return m_owner; }
    /// Asks the owner again for all its objects; `snapshot` brings them.
    void refresh();

signals:
    /// bluetoothd went away or another one took its place: everything known about the old one is
    /// void. `owner()` tells which.
    void ownerChanged();
    /// All objects of the owner, answered after `ownerChanged` or `refresh`.
    void snapshot(const DBusManagedObjects& objects);
    /// The bus policy does not let this process talk to bluetoothd.
    void accessDenied();
    void interfacesAdded(const QString& path, const DBusInterfaceMap& interfaces);
    void interfacesRemoved(const QString& path, const QStringList& interfaces);
    void propertiesChanged(const QString& path, const QString& interface,
                           const QVariantMap& changed, const QStringList& invalidated);

private slots:
    void onInterfacesAdded(const QDBusObjectPath& path, const DBusInterfaceMap& interfaces,
                           const QDBusMessage& message);
    void onInterfacesRemoved(const QDBusObjectPath& path, const QStringList& interfaces,
                             const QDBusMessage& message);
    void onPropertiesChanged(const QString& interface, const QVariantMap& changed,
                             const QStringList& invalidated, const QDBusMessage& message);

private:
    void setOwner(const QString& owner);
    void subscribe(bool on);
    bool fromOwner(const QDBusMessage& message) const;

    QDBusConnection m_bus;
    QDBusServiceWatcher* m_watcher;
    QString m_owner;
    // Answers that were asked for an earlier owner are dropped.
    quint64 m_generation = 0;
};
