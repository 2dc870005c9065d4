// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Models/Device.h"
#include "Repository.h"

#include <memory>

#include <QList>
#include <QUuid>

class NotificationSaveDeviceManager;

/// Saving, forgetting and renaming a device, with the "Notify When Lost" lists kept in step:
/// a forgotten device is no longer watched, and only a saved device can be watched. Every answer
/// comes from the store when it is asked, so a device saved or forgotten elsewhere (another
/// screen, another instance of the application) is judged as it is now. One manager is shared by
/// every screen.
class SavedDevicesManager
{
public:
    /// What a tap on the favourites button did.
    enum class Change {
        saved,
        forgotten,
        /// The store could not be read or written.
        none,
    };

    SavedDevicesManager(std::unique_ptr<Repository<Device>> repository,
                        NotificationSaveDeviceManager& notifyLists);
    ~SavedDevicesManager();
    SavedDevicesManager(const SavedDevicesManager&) = delete;
    SavedDevicesManager& operator=(const SavedDevicesManager&) = delete;

    /// The saved devices in store order; none when the store cannot be read.
    QList<DevicePtr> devices();
    bool isSaved(const QUuid& id);

    /// Saves the device unless the store holds it already; whether the store holds it now.
    bool save(const Device& device);
    /// Forgets the device and stops watching it; false, changing nothing, when the store does not
    /// hold it or cannot be read.
    bool forget(const Device& device);
    /// Forgets the device when the store holds it, saves it otherwise, whatever a screen showed.
    Change toggle(const Device& device);
    /// Stores the device under `name`, saving it if it was not saved; its watch is kept. The
    /// record is replaced: the same identifier and place, no last-seen time. `device` takes the
    /// new name, and the stored place when it has none, so that the screens showing it follow;
    /// false, leaving it as it was, when the store cannot be read or written.
    bool rename(Device& device, const QString& name);

    bool isWatched(const QUuid& id) const;
    /// Watches a saved device for being left behind; false, watching nothing, for a device the
    /// store does not hold.
    bool watch(const QUuid& id);
    /// Off the watch list and off the list of devices already notified, so that a later watch
    /// starts afresh.
    void stopWatching(const QUuid& id);

private:
    DevicePtr stored(const QUuid& id);

    const std::unique_ptr<Repository<Device>> m_repository;
    NotificationSaveDeviceManager& m_notifyLists;
};
