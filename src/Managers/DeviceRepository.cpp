// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeviceRepository.h"

#include "Platform/Logging.h"
#include "StoreContext.h"

#include <algorithm>

#include <QDebug>

namespace {

// Translates between stored records and devices. Reading turns each fetched record into a device,
// while adding, removing and updating first look the id up among the fetched records, then apply
// one change to the store's context and save it. A failed save is only logged, so a true result
// means that the change was applied, not that it reached the disk.
Device& appendDevice(std::vector<Device>& devices, const DeviceRecord& record)
{
    std::optional<Location> location;
    // A position needs both coordinates: a record with a latitude alone gives a device without a
    // location.
    if (record.latitude && record.longitude) {
        location = Location{*record.latitude, *record.longitude};
        // An accuracy of 0 or none is left unset, the reverse of `setLocation`, which writes an
        // unset accuracy as 0. A stored 12.5 comes back as 12.5.
        if (record.accuracy && *record.accuracy > 0) {
            location->horizontalAccuracy = record.accuracy;
        }
    }
    Device& device = devices.emplace_back(record.id.value_or(QUuid()),
                                          record.name ? *record.name : Device::noName(),
                                          std::nullopt, location, std::nullopt, record.name);
    // Keeps the stored name even when it is absent, while the displayed name falls back to
    // `noName()`. Since `update` writes `newName`, the placeholder is not stored as if the user
    // had chosen it.
    device.newName = record.name;
    device.lastScanned = record.lastScanned;
    return device;
}

void setLocation(DeviceRecord& record, const std::optional<Location>& location)
{
    // Without a location all three attributes stay absent, which an update takes as keeping the
    // stored position.
    if (location) {
        record.latitude = location->latitude;
        record.longitude = location->longitude;
        // Always written with the position: an exact one must not keep an earlier fix's.
        record.accuracy = location->horizontalAccuracy.value_or(0);
    }
}

bool contains(const std::vector<DeviceRecord>& records, const QUuid& id)
{
    // An absent id equals no `QUuid`, so records without an id are never matched and cannot be
    // removed or updated through here.
    return std::any_of(records.begin(), records.end(),
                       [&](const DeviceRecord& record) { return record.id == id; });
}

} // namespace

DeviceRepository::DeviceRepository(DeviceDatabase database)
    : database(std::move(database))
{}

QList<DevicePtr> DeviceRepository::fetchAll()
{
    StoreContext* store = context();
    const auto* records = store ? store->fetch() : nullptr;
    // An unavailable store and a failed fetch both give an empty list, just as a store without
    // devices does.
    if (!records) {
        return {};
    }
    return makeDeviceList(*records, appendDevice);
}

void DeviceRepository::saveContext()
{
    StoreContext* store = context();
    if (!store) {
        return;
    }
    if (const std::optional<QString> error = store->save()) {
        qCWarning(lcStore).noquote() << "Error saving context" << *error;
    }
}

bool DeviceRepository::remove(const Device& device)
{
    StoreContext* store = context();
    const auto* records = store ? store->fetch() : nullptr;
    if (!records || !contains(*records, device.id)) {
        return false;
    }
    store->apply({StoreChange::Kind::remove, {.id = device.id}});
    saveContext();
    return true;
}

bool DeviceRepository::add(const Device& device)
{
    // A failed lookup cannot rule out a stored record, so nothing is inserted blindly.
    StoreContext* store = context();
    const auto* records = store ? store->fetch() : nullptr;
    if (!records || contains(*records, device.id)) {
        return false;
    }
    DeviceRecord record{.id = device.id, .name = device.name};
    setLocation(record, device.location);
    store->apply({StoreChange::Kind::insert, std::move(record)});
    saveContext();
    return true;
}

bool DeviceRepository::update(const Device& device)
{
    StoreContext* store = context();
    if (!store) {
        return false;
    }
    const auto* records = store->fetch();
    // Only a successful lookup that lacks the id stops here; after a failed one nothing is
    // applied, but the save below still runs.
    if (records && !contains(*records, device.id)) {
        return false;
    }
    DeviceRecord changes{.id = device.id, .name = device.newName};
    setLocation(changes, device.location);
    changes.lastScanned = device.lastScanned;
    // A device with no new name, location or scan time yields a record equal to one holding just
    // the id, so no change is applied.
    if (records && changes != DeviceRecord{.id = device.id}) {
        store->apply({StoreChange::Kind::update, std::move(changes)});
    }
    saveContext();
    return true;
}
