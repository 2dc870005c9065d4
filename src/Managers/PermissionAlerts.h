// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/CentralManager.h"

class QObject;

/// The permission alerts that the scanner and the location service raise over a screen.
class PermissionAlerts
{
public:
    virtual ~PermissionAlerts() = default;
    virtual void showLocationPermissionAlert(QObject* screen) = 0;
    /// `state` says whether the radio is off, not permitted or missing.
    virtual void showBluetoothAlert(QObject* screen, RadioState state) = 0;
};
