#include "DeviceDatabase.h"

#include "StoreContext.h"

#include <cstdlib>
#include <mutex>

#include <QCoreApplication>
#include <QDebug>

struct DeviceDatabase::Store
{
    QString path;
    std::once_flag opening;
    std::unique_ptr<StoreContext> context;
};

namespace {

[[noreturn]] void stopWithUnresolvedError(const QString& error)
{
    qCritical().noquote() << "Unresolved error" << error;
    std::exit(EXIT_FAILURE);
}

} // namespace

DeviceDatabase::DeviceDatabase(const QString& databasePath)
    : m_store(std::make_shared<Store>())
{
    m_store->path = databasePath;
}

QString DeviceDatabase::databasePath() const
{
    return m_store->path;
}

StoreContext& DeviceDatabase::context() const
{
    Store& store = *m_store;
    std::call_once(store.opening, [&store] {
        if (store.path.isEmpty()) {
            // An empty name would give SQLite's private temporary database: saved devices would
            // vanish at exit.
            stopWithUnresolvedError(QStringLiteral("no database path was set"));
        }
        QString error;
        store.context = StoreContext::open(store.path, error);
        if (!store.context) {
            stopWithUnresolvedError(QStringLiteral("%1: %2").arg(store.path, error));
        }
    });
    return *store.context;
}
