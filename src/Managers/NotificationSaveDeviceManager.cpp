#include "NotificationSaveDeviceManager.h"

#include "Platform/SettingsStore.h"

QString NotificationSaveDeviceManager::identifier(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

QStringList NotificationSaveDeviceManager::notifyList() const
{
    return defaults.stringList(QString::fromLatin1(notifyKey));
}

void NotificationSaveDeviceManager::addNotify(const QString& id)
{
    add(notifyKey, id);
}

void NotificationSaveDeviceManager::removeNotify(const QString& id)
{
    remove(notifyKey, id);
}

QStringList NotificationSaveDeviceManager::sentList() const
{
    return defaults.stringList(QString::fromLatin1(sentKey));
}

void NotificationSaveDeviceManager::addSent(const QString& id)
{
    add(sentKey, id);
}

void NotificationSaveDeviceManager::removeSent(const QString& id)
{
    remove(sentKey, id);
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
