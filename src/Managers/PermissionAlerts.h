#pragma once

class QObject;

/// The permission alerts that the scanner and the location service raise over a screen.
class PermissionAlerts
{
public:
    virtual ~PermissionAlerts() = default;
    virtual void showLocationPermissionAlert(QObject* screen) = 0;
    virtual void showBluetoothAlert(QObject* screen) = 0;
};
