// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeviceDatabase.h"

#include "StoreContext.h"

#include <mutex>

// Opens the store on first need and remembers the outcome, success or failure, in a Store shared
// by all copies. context() goes through open(), whose once_flag lets one caller do the work while
// others wait, so a failed opening is not tried again.
struct DeviceDatabase::Store
{
    QString path;
    std::once_flag opening;
    std::unique_ptr<StoreContext> context;
    std::optional<QString> error;
};

DeviceDatabase::DeviceDatabase(const QString& databasePath)
    : m_store(std::make_shared<Store>())
{
    m_store->path = databasePath;
}

QString DeviceDatabase::databasePath() const
{
    return m_store->path;
}

std::optional<QString> DeviceDatabase::open() const
{
    Store& store = *m_store;
    std::call_once(store.opening, [&store] {
        if (store.path.isEmpty()) {
            // An empty name would give SQLite's private temporary database: saved devices would
            // vanish at exit.
            store.error = QStringLiteral("no database path was set");
            return;
        }
        QString error;
        store.context = StoreContext::open(store.path, error);
        if (!store.context) {
            store.error = error;
        }
    });
    // Read only after call_once has returned, which makes what another thread wrote here visible
    // to this one.
    return store.error;
}

StoreContext* DeviceDatabase::context() const
{
    open();
    return m_store->context.get();
}
