#pragma once

#include "LocationManager.h"
#include "Models/Device.h"
#include "Platform/PlatformLocationManager.h"
#include "Repository.h"

#include <functional>
#include <memory>

class NotificationManager;
class NotificationSaveDeviceManager;

/// Watches the saved devices whose "Notify When Lost" is on: at every position of the user, a
/// device last seen more than 300 metres away is notified once, and re-armed when the user comes
/// back within 300 metres.
class DeviceHasLeftUserRegionChecker final : public LocationManagerDelegate
{
public:
    static constexpr double radius = 300;
    /// Metres between the user and a device's last position.
    using Distance = std::function<double(const Location& user, const Location& device)>;

    DeviceHasLeftUserRegionChecker(std::unique_ptr<LocationManager> locationManager,
                                   std::unique_ptr<Repository<Device>> repository,
                                   NotificationSaveDeviceManager& lists,
                                   NotificationManager& notifications,
                                   Distance distance = distanceBetween);
    ~DeviceHasLeftUserRegionChecker() override;
    DeviceHasLeftUserRegionChecker(const DeviceHasLeftUserRegionChecker&) = delete;
    DeviceHasLeftUserRegionChecker& operator=(const DeviceHasLeftUserRegionChecker&) = delete;

    /// While `watchedElsewhere` says so, positions are passed over: another process checks them.
    void standDownWhile(std::function<bool()> watchedElsewhere)
    {
        m_watchedElsewhere = std::move(watchedElsewhere);
    }

    /// The saved devices on the watch list, in its order.
    QList<DevicePtr> watchedDevices();

    void userLocationDidUpdate(const Location& location) override;

    const std::unique_ptr<LocationManager> locationManage;
    const std::unique_ptr<Repository<Device>> repository;

private:
    NotificationSaveDeviceManager& m_lists;
    NotificationManager& m_notifications;
    Distance m_distance;
    std::function<bool()> m_watchedElsewhere;
};
