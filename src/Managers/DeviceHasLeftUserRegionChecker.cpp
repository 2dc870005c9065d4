#include "DeviceHasLeftUserRegionChecker.h"

#include "NotificationManager.h"
#include "NotificationSaveDeviceManager.h"
#include "Platform/PlatformLocationManager.h"

#include <QHash>

DeviceHasLeftUserRegionChecker::DeviceHasLeftUserRegionChecker(
    std::unique_ptr<LocationManager> locationManager,
    std::unique_ptr<Repository<Device>> repository, NotificationSaveDeviceManager& lists,
    NotificationManager& notifications, Distance distance)
    : locationManage(std::move(locationManager))
    , repository(std::move(repository))
    , m_lists(lists)
    , m_notifications(notifications)
    , m_distance(std::move(distance))
{
    locationManage->delegate = this;
}

DeviceHasLeftUserRegionChecker::~DeviceHasLeftUserRegionChecker()
{
    locationManage->delegate = nullptr;
}

QList<DevicePtr> DeviceHasLeftUserRegionChecker::watchedDevices()
{
    const QStringList watched = m_lists.notifyList();
    if (watched.isEmpty()) {
        return {};
    }
    QHash<QString, DevicePtr> saved;
    const QList<DevicePtr> all = repository->fetchAll();
    for (auto it = all.crbegin(); it != all.crend(); ++it) {
        saved.insert(NotificationSaveDeviceManager::identifier((*it)->id), *it);
    }
    QList<DevicePtr> devices;
    for (const QString& id : watched) {
        if (const DevicePtr device = saved.value(id)) {
            devices.append(device);
        }
    }
    return devices;
}

void DeviceHasLeftUserRegionChecker::userLocationDidUpdate(const Location& location)
{
    if (m_watchedElsewhere && m_watchedElsewhere()) {
        return;
    }
    // Read once per position and kept in step with what is written (a watch list written by an
    // older version may name a device twice).
    QStringList sentList = m_lists.sentList();
    for (const DevicePtr& device : watchedDevices()) {
        if (!device->location) {
            continue;
        }
        const double distance = m_distance(location, *device->location);
        const QString id = NotificationSaveDeviceManager::identifier(device->id);
        const bool sent = sentList.contains(id);
        if (distance > radius) {
            // The stored name: a record saved without one reads back as "no name", which says
            // nothing about what was forgotten.
            if (!sent && device->newName) {
                m_lists.addSent(id);
                sentList.append(id);
                m_notifications.sendNotification(*device->newName);
            }
        } else if (sent) {
            m_lists.removeSent(id);
            sentList.removeAll(id);
        }
    }
}
