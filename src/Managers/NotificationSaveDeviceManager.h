// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QUuid>

class AppSettings;

/// The two lists behind "Notify When Lost", kept in the settings: the devices being
/// watched, and those already notified and not yet re-armed. Identifiers are the canonical
/// upper-case text of the device's UUID.
class NotificationSaveDeviceManager
{
public:
    explicit NotificationSaveDeviceManager(AppSettings& settings)
        : settings(settings)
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

    AppSettings& settings;

private:
    using List = QStringList (AppSettings::*)() const;
    using SetList = void (AppSettings::*)(const QStringList&);
    void add(List list, SetList setList, const QString& id);
    void remove(List list, SetList setList, const QString& id);
};
