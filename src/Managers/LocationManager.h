// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Models/Location.h"
#include "Platform/PlatformLocationManager.h"

#include <memory>

#include <QObject>
#include <QPointer>

class PermissionAlerts;

/// Receives the newest position.
class LocationManagerDelegate
{
public:
    virtual ~LocationManagerDelegate() = default;
    virtual void userLocationDidUpdate(const Location& location) = 0;
};

/// One owner's access to positions: asks for permission, starts updates once it is given, shows
/// the permission alert when it is denied, and measures distances from the user. Every owner
/// makes its own.
class LocationManager final : public PlatformLocationManagerDelegate
{
public:
    explicit LocationManager(std::unique_ptr<PlatformLocationManager> platformManager,
                             PermissionAlerts* alerts = nullptr);
    ~LocationManager() override;
    LocationManager(const LocationManager&) = delete;
    LocationManager& operator=(const LocationManager&) = delete;

    /// Asks for permission while in use, then acts on the current permission.
    void checkLocationAuthorization();
    /// Metres from the user's current position to the given one; exactly 0 while the user's
    /// position is unknown.
    double distanceFromUser(double latitude, double longitude);

    /// The screen the permission alert is shown over; forgotten when the screen goes away.
    QPointer<QObject> viewControllerToShow;
    /// Not owned; the owner clears it before it goes away.
    LocationManagerDelegate* delegate = nullptr;
    const std::unique_ptr<PlatformLocationManager> locationManager;

private:
    void locationManagerDidChangeAuthorization(AuthorizationStatus status) override;
    void locationManagerDidUpdateLocations(const QList<Location>& locations) override;
    void apply(AuthorizationStatus status);

    PermissionAlerts* m_alerts;
};
