#include "CoreDataManager.h"

#include "StoreContext.h"

#include <cstdlib>
#include <mutex>

#include <QCoreApplication>
#include <QDebug>

struct CoreDataManager::Store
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

const std::shared_ptr<CoreDataManager::Store>& CoreDataManager::processStore()
{
    static const auto store = std::make_shared<Store>();
    return store;
}

CoreDataManager::CoreDataManager()
    : m_store(processStore())
{}

CoreDataManager::CoreDataManager(const QString& databasePath)
    : m_store(std::make_shared<Store>())
{
    m_store->path = databasePath;
}

bool CoreDataManager::setDatabasePath(const QString& path)
{
    Store& store = *processStore();
    if (store.context) {
        return false;
    }
    store.path = path;
    return true;
}

StoreContext& CoreDataManager::context() const
{
    Store& store = *m_store;
    std::call_once(store.opening, [&store, this] {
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
        if (m_store == processStore()) {
            // Closed with the application object: the connection must not outlive the SQL
            // driver plugin, which static destruction would not guarantee.
            qAddPostRoutine([] { processStore()->context.reset(); });
        }
    });
    return *store.context;
}
