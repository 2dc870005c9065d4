#pragma once

#include "Models/Device.h"
#include "Platform/Subscription.h"

#include <optional>

#include <QUuid>

class DeviceManager;

/// The screen that follows one device.
class DetailsViewModelDelegate
{
public:
    virtual ~DetailsViewModelDelegate() = default;
    /// The newest values of the device followed.
    virtual void deviceDidUpdate(const Device& device) = 0;
};

/// Follows one device through the device manager's lists.
class DetailsViewModel
{
public:
    explicit DetailsViewModel(DeviceManager& deviceManager);

    /// The device followed; none follows nothing.
    std::optional<QUuid> idSelectedDevice;
    /// Not owned; told of every list that holds the device followed.
    DetailsViewModelDelegate* delegate = nullptr;

private:
    Subscription m_lists;
};
