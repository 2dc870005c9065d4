#pragma once

#include "Device.h"

/// An element of the device manager's published list: a device and whether it is saved.
struct DeviceTrackedModel
{
    DevicePtr device;
    bool isTracked = false;
};
