// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BluezTypes.h"

#include <QDBusMetaType>

namespace Bluez {

void registerTypes()
{
    qDBusRegisterMetaType<DBusInterfaceMap>();
    qDBusRegisterMetaType<DBusManagedObjects>();
    // QtDBus finds the types of a slot's parameters by their names.
    qRegisterMetaType<QDBusObjectPath>();
    qRegisterMetaType<DBusInterfaceMap>("DBusInterfaceMap");
    qRegisterMetaType<DBusManagedObjects>("DBusManagedObjects");
}

QUuid peripheralIdentifier(const QString& adapterAddress, const QString& deviceAddress)
{
    // A namespace of our own, so that these identifiers meet no others.
    static const QUuid space(QStringLiteral("{5b0c7e1d-3f52-4a8e-9d1c-6a2f4e8b7c90}"));
    return QUuid::createUuidV5(space, adapterAddress + QLatin1Char('/') + deviceAddress);
}

} // namespace Bluez
