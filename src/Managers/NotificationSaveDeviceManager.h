// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QUuid>

class SettingsStore;

/// The two lists behind "Notify When Lost", kept in the settings store: the devices being
/// watched, and those already notified and not yet re-armed. Identifiers are the canonical
/// upper-case text of the device's UUID.
class NotificationSaveDeviceManager
{
public:
    explicit NotificationSaveDeviceManager(SettingsStore& defaults)
        : defaults(defaults)
    {}

    static QString identifier(const QUuid& id);

    QStringList notifyList() const;
    /// Adds `id` unless it is already on the list.
    void addNotify(const QString& id);
    /// Removes every occurrence of `id`; writes nothing when there is none.
    void removeNotify(const QString& id);

    QStringList sentList() const;
    /// Adds `id` unless it is already on the list.
    void addSent(const QString& id);
    /// Removes every occurrence of `id`; writes nothing when there is none.
    void removeSent(const QString& id);

    SettingsStore& defaults;

private:
    void add(const char* key, const QString& id);
    void remove(const char* key, const QString& id);
};
