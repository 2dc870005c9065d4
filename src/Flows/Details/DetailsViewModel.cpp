// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DetailsViewModel.h"

#include "Managers/DeviceManager.h"

// Filters the device manager's two signals down to the one device followed and passes them to the
// delegate. The id and the delegate are read anew at each signal, so either may be set or cleared
// at any time, and nothing is passed on while one is missing.
DetailsViewModel::DetailsViewModel(DeviceManager& deviceManager)
{
    connect(&deviceManager, &DeviceManager::devicesChanged, this,
            [this](const DeviceManager::DeviceList& list) {
                if (!idSelectedDevice || !delegate) {
                    return;
                }
                // A list without the device brings no call, so the delegate keeps its last values.
                for (const DeviceTrackedModel& entry : list) {
                    if (entry.device && entry.device->id == *idSelectedDevice) {
                        delegate->deviceDidUpdate(*entry.device);
                        return;
                    }
                }
            });
    connect(&deviceManager, &DeviceManager::advertisementHeard, this,
            [this](const Advertisement& heard) {
                if (idSelectedDevice && delegate && heard.id == *idSelectedDevice) {
                    delegate->deviceDidAdvertise(heard.rssi);
                }
            });
}
