// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SavedDevicesManager.h"

#include "NotificationSaveDeviceManager.h"

#include <algorithm>

SavedDevicesManager::SavedDevicesManager(std::unique_ptr<Repository<Device>> repository,
                                         NotificationSaveDeviceManager& notifyLists)
    : m_repository(std::move(repository))
    , m_notifyLists(notifyLists)
{}

SavedDevicesManager::~SavedDevicesManager() = default;

QList<DevicePtr> SavedDevicesManager::devices()
{
    return m_repository->fetchAll();
}

DevicePtr SavedDevicesManager::stored(const QUuid& id)
{
    const QList<DevicePtr> saved = m_repository->fetchAll();
    const auto found = std::find_if(saved.cbegin(), saved.cend(),
                                    [&id](const DevicePtr& entry) { return entry->id == id; });
    return found == saved.cend() ? nullptr : *found;
}

bool SavedDevicesManager::isSaved(const QUuid& id)
{
    return stored(id) != nullptr;
}

bool SavedDevicesManager::save(const Device& device)
{
    return isSaved(device.id) || m_repository->add(device);
}

bool SavedDevicesManager::forget(const Device& device)
{
    if (!m_repository->remove(device)) {
        // Not stored, or not readable: a watch is only dropped with the record it belongs to,
        // so an unreadable store costs the user none of their choices.
        return false;
    }
    stopWatching(device.id);
    return true;
}

SavedDevicesManager::Change SavedDevicesManager::toggle(const Device& device)
{
    if (isSaved(device.id)) {
        return forget(device) ? Change::forgotten : Change::none;
    }
    return m_repository->add(device) ? Change::saved : Change::none;
}

bool SavedDevicesManager::rename(Device& device, const QString& name)
{
    Device renamed = device;
    if (const DevicePtr record = stored(device.id)) {
        // A device opened while out of range may not carry its stored place.
        if (!renamed.location) {
            renamed.location = record->location;
        }
        // Not through `forget`: the renamed device stays watched.
        if (!m_repository->remove(renamed)) {
            return false;
        }
    }
    renamed.name = name;
    if (!m_repository->add(renamed)) {
        return false;
    }
    device.name = renamed.name;
    device.location = renamed.location;
    return true;
}

bool SavedDevicesManager::isWatched(const QUuid& id) const
{
    return m_notifyLists.notifyList().contains(NotificationSaveDeviceManager::identifier(id));
}

bool SavedDevicesManager::watch(const QUuid& id)
{
    if (!isSaved(id)) {
        return false;
    }
    m_notifyLists.addNotify(NotificationSaveDeviceManager::identifier(id));
    return true;
}

void SavedDevicesManager::stopWatching(const QUuid& id)
{
    const QString identifier = NotificationSaveDeviceManager::identifier(id);
    m_notifyLists.removeNotify(identifier);
    m_notifyLists.removeSent(identifier);
}
