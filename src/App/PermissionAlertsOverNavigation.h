// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BaseUi/Navigation.h"
#include "Managers/AlertManager.h"
#include "Managers/PermissionAlerts.h"

#include <QObject>

/// The permission alerts of the scanner and the location service, shown by the navigation over
/// whatever is on screen, as long as the screen that asked is still there.
class PermissionAlertsOverNavigation final : public PermissionAlerts
{
public:
    PermissionAlertsOverNavigation(AlertManager& alerts, Navigation& navigation)
        : m_alerts(alerts)
        , m_navigation(navigation)
    {}

    void showLocationPermissionAlert(QObject* screen) override
    {
        if (screen) {
            m_alerts.showLocationPermissionAlert(m_navigation);
        }
    }
    void showBluetoothAlert(QObject* screen, RadioState state) override
    {
        if (screen) {
            m_alerts.showBluetoothAlert(m_navigation, state);
        }
    }

private:
    AlertManager& m_alerts;
    Navigation& m_navigation;
};
