// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QDBusObjectPath>
#include <QMap>
#include <QString>
#include <QUuid>
#include <QVariantMap>

/// The properties of each interface of one D-Bus object, by interface name.
using DBusInterfaceMap = QMap<QString, QVariantMap>;
/// Every object an object manager knows, by path.
using DBusManagedObjects = QMap<QDBusObjectPath, DBusInterfaceMap>;

namespace Bluez {

inline const QString service = QStringLiteral("org.bluez");
inline const QString adapterInterface = QStringLiteral("org.bluez.Adapter1");
inline const QString deviceInterface = QStringLiteral("org.bluez.Device1");

/// Makes the maps above known to QtDBus; safe to call more than once.
void registerTypes();

/// The same identifier for one peripheral heard through one adapter, in every run.
QUuid peripheralIdentifier(const QString& adapterAddress, const QString& deviceAddress);

/// The property's value when it has the type bluetoothd gives it; anything else counts as absent.
template <typename T>
std::optional<T> typed(const QVariantMap& properties, const QString& name)
{
    const auto found = properties.constFind(name);
    if (found == properties.cend() || found->metaType() != QMetaType::fromType<T>()) {
        return std::nullopt;
    }
    return found->template value<T>();
}

} // namespace Bluez
