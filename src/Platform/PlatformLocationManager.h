// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Models/Location.h"

#include <optional>

#include <QList>

/// Permission to use the position, with the platform's raw numbering.
enum class AuthorizationStatus : int {
    notDetermined = 0,
    restricted = 1,
    denied = 2,
    authorizedAlways = 3,
    authorizedWhenInUse = 4,
};

/// Receives the positioning service's callbacks, on the main thread.
class PlatformLocationManagerDelegate
{
public:
    virtual ~PlatformLocationManagerDelegate() = default;
    /// Called soon after the manager is made, and whenever the permission changes.
    virtual void locationManagerDidChangeAuthorization(AuthorizationStatus status) = 0;
    /// New positions, oldest first; never empty.
    virtual void locationManagerDidUpdateLocations(const QList<Location>& locations) = 0;
};

/// The platform's positioning service. Every owner of positions has its own instance.
class PlatformLocationManager
{
public:
    enum class Accuracy {
        platformDefault,
        best,
    };

    virtual ~PlatformLocationManager() = default;

    virtual AuthorizationStatus authorizationStatus() const = 0;
    virtual void requestAlwaysAuthorization() = 0;
    virtual void requestWhenInUseAuthorization() = 0;
    virtual void setAllowsBackgroundLocationUpdates(bool allows) = 0;
    virtual void setDesiredAccuracy(Accuracy accuracy) = 0;
    /// Positions flow to the delegate from now on, for as long as the manager lives.
    virtual void startUpdatingLocation() = 0;
    /// The most recent position, once one is known.
    virtual std::optional<Location> location() const = 0;

    void setDelegate(PlatformLocationManagerDelegate* delegate) { m_delegate = delegate; }

protected:
    PlatformLocationManagerDelegate* delegate() const { return m_delegate; }

private:
    PlatformLocationManagerDelegate* m_delegate = nullptr;
};

/// Distance in metres between two positions on the WGS 84 ellipsoid.
double distanceBetween(const Location& from, const Location& to);
