// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DeviceDatabase.h"
#include "Models/Device.h"
#include "Repository.h"

class StoreContext;

/// The saved devices: turns stored records into `Device` values and back. Any number of
/// repositories share one store and one context through their `DeviceDatabase`. Over a store
/// that cannot be opened every operation does nothing and reports failure.
class DeviceRepository final : public Repository<Device>
{
public:
    explicit DeviceRepository(DeviceDatabase database);

    /// A device per record, in store order. A device without a stored position has no
    /// `location`; a record without an id gets a new random one at each read.
    QList<DevicePtr> fetchAll() override;
    void saveContext() override;
    bool remove(const Device& device) override;
    /// Stores the id, the name and the position; never `lastScanned`.
    bool add(const Device& device) override;
    /// Writes `location`, `lastScanned` and `newName` where present; absent ones keep the stored
    /// values. Saves pending changes even when there is nothing to write or the lookup fails;
    /// false when no record has the id or the store cannot be opened.
    bool update(const Device& device) override;

    DeviceDatabase database;

private:
    StoreContext* context() const { return database.context(); }
};
