#pragma once

#include <memory>

#include <QString>

class StoreContext;

/// Owns the saved-devices database at one path and its one context. Copies share them; the
/// database opens on first use and closes with the last copy.
class DeviceDatabase
{
public:
    explicit DeviceDatabase(const QString& databasePath);

    QString databasePath() const;

    /// The context, opening the store on the first call. A store that cannot be opened stops the
    /// program with "Unresolved error " and the reason and a failure exit status; the file is
    /// left as it was.
    StoreContext& context() const;

private:
    struct Store;
    std::shared_ptr<Store> m_store;
};
