// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Models/Device.h"
#include "Platform/Subscription.h"

#include <functional>
#include <map>

#include <QUuid>

class Geocoder;

/// Finds the street and city where saved devices were last seen. Each device waits for one
/// answer at most: asking again for a device withdraws what it asked before, so the geocoder
/// never holds more than one place per device.
class DeviceAddressManager
{
public:
    /// Runs once a device's street and city have been set.
    using Found = std::function<void(const QUuid& id)>;

    explicit DeviceAddressManager(Geocoder& geocoder);

    /// Asks for the street and city of `device`'s last place; `found` follows the answer. A
    /// device without a place is not asked for.
    void lookUp(const DevicePtr& device, Found found);
    /// Devices waiting for an answer.
    qsizetype waiting() const { return qsizetype(m_waiting.size()); }

private:
    Geocoder& m_geocoder;
    std::map<QUuid, Subscription> m_waiting;
};
