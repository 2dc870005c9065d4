// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "NotificationSaveDeviceManager.h"

#include "AppSettings.h"

QString NotificationSaveDeviceManager::identifier(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

QStringList NotificationSaveDeviceManager::notifyList() const
{
    return settings.watchedDevices();
}

void NotificationSaveDeviceManager::addNotify(const QString& id)
{
    add(&AppSettings::watchedDevices, &AppSettings::setWatchedDevices, id);
}

void NotificationSaveDeviceManager::removeNotify(const QString& id)
{
    remove(&AppSettings::watchedDevices, &AppSettings::setWatchedDevices, id);
}

QStringList NotificationSaveDeviceManager::sentList() const
{
    return settings.notifiedDevices();
}

void NotificationSaveDeviceManager::addSent(const QString& id)
{
    add(&AppSettings::notifiedDevices, &AppSettings::setNotifiedDevices, id);
}

void NotificationSaveDeviceManager::removeSent(const QString& id)
{
    remove(&AppSettings::notifiedDevices, &AppSettings::setNotifiedDevices, id);
}

// A list holding an identifier twice made one "off" leave the device watched; a list is kept
// free of repeats, and removal clears every occurrence, so lists written with repeats behave too.
void NotificationSaveDeviceManager::add(List read, SetList write, const QString& id)
{
    QStringList list = (settings.*read)();
    if (!list.contains(id)) {
        list.append(id);
        (settings.*write)(list);
    }
}

void NotificationSaveDeviceManager::remove(List read, SetList write, const QString& id)
{
    QStringList list = (settings.*read)();
    if (list.removeAll(id) > 0) {
        (settings.*write)(list);
    }
}
