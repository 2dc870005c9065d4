// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LocationManager.h"

#include "PermissionAlerts.h"

LocationManager::LocationManager(std::unique_ptr<PlatformLocationManager> platformManager,
                                 PermissionAlerts* alerts)
    : locationManager(std::move(platformManager))
    , m_alerts(alerts)
{
    locationManager->setDelegate(this);
    locationManager->requestAlwaysAuthorization();
    locationManager->setAllowsBackgroundLocationUpdates(true);
}

LocationManager::~LocationManager()
{
    locationManager->setDelegate(nullptr);
}

void LocationManager::checkLocationAuthorization()
{
    locationManager->requestWhenInUseAuthorization();
    apply(locationManager->authorizationStatus());
}

double LocationManager::distanceFromUser(double latitude, double longitude)
{
    locationManager->setDesiredAccuracy(PlatformLocationManager::Accuracy::best);
    const std::optional<Location> user = locationManager->location();
    if (!user) {
        return 0;
    }
    return distanceBetween(*user, Location{latitude, longitude});
}

void LocationManager::locationManagerDidChangeAuthorization(AuthorizationStatus status)
{
    apply(status);
}

void LocationManager::locationManagerDidUpdateLocations(const QList<Location>& locations)
{
    if (!locations.isEmpty() && delegate) {
        delegate->userLocationDidUpdate(locations.constLast());
    }
}

void LocationManager::apply(AuthorizationStatus status)
{
    switch (status) {
    case AuthorizationStatus::denied:
        if (viewControllerToShow && m_alerts) {
            m_alerts->showLocationPermissionAlert(viewControllerToShow);
        }
        break;
    case AuthorizationStatus::authorizedAlways:
    case AuthorizationStatus::authorizedWhenInUse:
        locationManager->startUpdatingLocation();
        break;
    case AuthorizationStatus::notDetermined:
    case AuthorizationStatus::restricted:
        break;
    }
}
