#pragma once

#include <memory>

#include <QString>

class StoreContext;

/// Owns the saved-devices database and its one context. Every manager made with the default
/// constructor shares the process's store, which opens on first use at the path given to
/// `setDatabasePath`; a manager made with a path has a store of its own (tools, tests). Copies
/// share their store.
class CoreDataManager
{
public:
    CoreDataManager();
    explicit CoreDataManager(const QString& databasePath);

    /// Where the process's store lives. Call before the first use; false, changing nothing, once
    /// that store is open.
    static bool setDatabasePath(const QString& path);

    /// The context, opening the store on the first call. A store that cannot be opened stops the
    /// program with "Unresolved error " and the reason and a failure exit status; the file is
    /// left as it was.
    StoreContext& context() const;

private:
    struct Store;
    static const std::shared_ptr<Store>& processStore();

    std::shared_ptr<Store> m_store;
};
