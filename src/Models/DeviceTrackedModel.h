// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Device.h"

/// An element of the device manager's published list: a device and whether it is saved.
struct DeviceTrackedModel
{
    DevicePtr device;
    bool isTracked = false;
};
