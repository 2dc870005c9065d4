// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LocationManager.h"

#include "PermissionAlerts.h"

LocationManager::LocationManager(PlatformLocationManager& positions, PermissionAlerts* alerts)
    : locationManager(positions)
    , m_alerts(alerts)
{
    connect(&locationManager, &PlatformLocationManager::permissionChanged, this,
            &LocationManager::apply);
    connect(&locationManager, &PlatformLocationManager::positionsUpdated, this,
            [this](const QList<Location>& locations) {
                if (!locations.isEmpty()) {
                    emit userLocationUpdated(locations.constLast());
                }
            });
    // Updates start on the service's first report of the permission, which comes once every
    // owner made with it can hear it; they then flow to every owner.
}

LocationManager::~LocationManager() = default;

void LocationManager::checkLocationAuthorization()
{
    apply(locationManager.permission());
}

double LocationManager::distanceFromUser(double latitude, double longitude) const
{
    const std::optional<Location> user = locationManager.location();
    if (!user) {
        return 0;
    }
    return distanceBetween(*user, Location{latitude, longitude});
}

void LocationManager::apply(PositionsPermission permission)
{
    switch (permission) {
    case PositionsPermission::refused:
        if (viewControllerToShow && m_alerts) {
            m_alerts->showLocationPermissionAlert(viewControllerToShow);
        }
        break;
    case PositionsPermission::permitted:
        locationManager.startUpdatingLocation();
        break;
    case PositionsPermission::unknown:
        break;
    }
}
