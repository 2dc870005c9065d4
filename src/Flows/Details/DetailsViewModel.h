// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Models/Device.h"

#include <optional>

#include <QObject>
#include <QUuid>

class DeviceManager;

/// The screen that follows one device.
class DetailsViewModelDelegate
{
public:
    virtual ~DetailsViewModelDelegate() = default;
    /// The newest values of the device followed.
    virtual void deviceDidUpdate(const Device& device) = 0;
    /// One advertisement of the device followed, with its signal strength in dBm, as the radio
    /// hears it: more often than the lists come.
    virtual void deviceDidAdvertise(int /*rssi*/) {}
};

/// Follows one device through the device manager's lists and through every advertisement.
class DetailsViewModel : public QObject
{
    Q_OBJECT

public:
    explicit DetailsViewModel(DeviceManager& deviceManager);

    /// The device followed; none follows nothing.
    std::optional<QUuid> idSelectedDevice;
    /// Not owned; told of every list that holds the device followed.
    DetailsViewModelDelegate* delegate = nullptr;
};
