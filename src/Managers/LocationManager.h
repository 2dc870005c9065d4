// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Models/Location.h"
#include "Platform/PlatformLocationManager.h"

#include <QObject>
#include <QPointer>

class PermissionAlerts;

/// One owner's access to the shared positioning service: starts updates once they are permitted,
/// shows the permission alert when they are refused, and measures distances from the user.
class LocationManager final : public QObject
{
    Q_OBJECT

public:
    /// `positions` is shared and must outlive this manager.
    explicit LocationManager(PlatformLocationManager& positions,
                             PermissionAlerts* alerts = nullptr);
    ~LocationManager() override;

    /// Acts on the current permission: starts updates, or shows the alert when refused.
    void checkLocationAuthorization();
    /// Metres from the user's current position to the given one; exactly 0 while the user's
    /// position is unknown.
    double distanceFromUser(double latitude, double longitude) const;

    /// The screen the permission alert is shown over; forgotten when the screen goes away.
    QPointer<QObject> viewControllerToShow;
    PlatformLocationManager& locationManager;

signals:
    /// The newest position.
    void userLocationUpdated(const Location& location);

private:
    void apply(PositionsPermission permission);

    PermissionAlerts* m_alerts;
};
