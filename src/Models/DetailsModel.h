// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Device.h"

/// What the find screen and the device settings work on: a device and whether it was saved when
/// the model was made.
struct DetailsModel
{
    DevicePtr device;
    bool isTracking = false;
};
