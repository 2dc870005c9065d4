// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "NotificationSaveDeviceManager.h"

#include "Platform/SettingsStore.h"
#include "SettingsKeys.h"

QString NotificationSaveDeviceManager::identifier(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

QStringList NotificationSaveDeviceManager::notifyList() const
{
    return defaults.stringList(QString::fromLatin1(SettingsKeys::watchedDevices));
}

void NotificationSaveDeviceManager::addNotify(const QString& id)
{
    add(SettingsKeys::watchedDevices, id);
}

void NotificationSaveDeviceManager::removeNotify(const QString& id)
{
    remove(SettingsKeys::watchedDevices, id);
}

QStringList NotificationSaveDeviceManager::sentList() const
{
    return defaults.stringList(QString::fromLatin1(SettingsKeys::notifiedDevices));
}

void NotificationSaveDeviceManager::addSent(const QString& id)
{
    add(SettingsKeys::notifiedDevices, id);
}

void NotificationSaveDeviceManager::removeSent(const QString& id)
{
    remove(SettingsKeys::notifiedDevices, id);
}

// A list holding an identifier twice made one "off" leave the device watched; a list is kept
// free of repeats, and removal clears every occurrence, so lists written with repeats behave too.
void NotificationSaveDeviceManager::add(const char* key, const QString& id)
{
    QStringList list = defaults.stringList(QString::fromLatin1(key));
    if (!list.contains(id)) {
        list.append(id);
        defaults.setStringList(QString::fromLatin1(key), list);
    }
}

void NotificationSaveDeviceManager::remove(const char* key, const QString& id)
{
    QStringList list = defaults.stringList(QString::fromLatin1(key));
    if (list.removeAll(id) > 0) {
        defaults.setStringList(QString::fromLatin1(key), list);
    }
}
