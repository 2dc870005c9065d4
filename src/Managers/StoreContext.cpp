// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreContext.h"

#include "DeviceStoreSchema.h"
#include "Platform/Logging.h"
#include "Platform/PrivateFiles.h"
#include "SqlErrorText.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include <QSqlQuery>
#include <QVariant>

namespace {

// How long a write waits for another instance's transaction before the save fails. Everything
// runs on the main thread, so this bounds how long a busy file can freeze the interface.
constexpr auto busyTimeoutOption = "QSQLITE_BUSY_TIMEOUT=200";

QString newConnectionName()
{
    static std::atomic<int> next = 0;
    return QStringLiteral("Wendlebrook.devices.%1").arg(next++);
}

bool matches(const DeviceRecord& record, const std::optional<QUuid>& id)
{
    return record.id && record.id == id;
}

/// The record exactly as the file will give it back: SQLite stores a NaN as NULL, QtSql binds a
/// null string as NULL, and times are kept to the millisecond. Memory and file never differ.
DeviceRecord asStored(DeviceRecord record)
{
    if (record.name && record.name->isNull()) {
        record.name = QStringLiteral("");
    }
    for (std::optional<double>* coordinate :
         {&record.latitude, &record.longitude, &record.accuracy}) {
        if (*coordinate && std::isnan(**coordinate)) {
            coordinate->reset();
        }
    }
    if (record.lastScanned) {
        record.lastScanned = record.lastScanned->isValid()
                                 ? std::optional(record.lastScanned->toUTC())
                                 : std::nullopt;
    }
    return record;
}

/// Writes the attributes `changes` has into `record`, leaving the others.
void overwrite(DeviceRecord& record, const DeviceRecord& changes)
{
    auto take = [](auto& field, const auto& change) {
        if (change) {
            field = change;
        }
    };
    take(record.name, changes.name);
    take(record.latitude, changes.latitude);
    take(record.longitude, changes.longitude);
    take(record.lastScanned, changes.lastScanned);
    take(record.accuracy, changes.accuracy);
}

/// What the change's statement does to the file, done to records in memory.
void applyTo(std::vector<DeviceRecord>& records, const StoreChange& change)
{
    const auto found = std::find_if(records.begin(), records.end(), [&](const auto& record) {
        return matches(record, change.record.id);
    });
    switch (change.kind) {
    case StoreChange::Kind::insert:
        if (found == records.end()) {
            records.push_back(change.record);
        }
        break;
    case StoreChange::Kind::update:
        if (found != records.end()) {
            overwrite(*found, change.record);
        }
        break;
    case StoreChange::Kind::remove:
        if (found != records.end()) {
            records.erase(found);
        }
        break;
    }
}

/// The row's record; none for a row without an identifier this store wrote (anything but sixteen
/// bytes), which is left in the file as it is rather than given a new identifier at every read.
std::optional<DeviceRecord> readRecord(const QSqlQuery& query)
{
    DeviceRecord record;
    const QByteArray id = query.value(0).toByteArray();
    if (id.size() != 16) {
        return std::nullopt;
    }
    record.id = QUuid::fromRfc4122(id);
    if (!query.isNull(1)) {
        record.name = query.value(1).toString();
    }
    if (!query.isNull(2)) {
        record.latitude = query.value(2).toDouble();
    }
    if (!query.isNull(3)) {
        record.longitude = query.value(3).toDouble();
    }
    if (!query.isNull(4)) {
        // In UTC: every use of local time looks at the time zone file again.
        record.lastScanned = QDateTime::fromMSecsSinceEpoch(query.value(4).toLongLong(), Qt::UTC);
    }
    if (!query.isNull(5)) {
        record.accuracy = query.value(5).toDouble();
    }
    return record;
}

template <typename T, typename Convert>
QVariant valueOrNull(const std::optional<T>& value, Convert convert)
{
    return value ? QVariant(convert(*value)) : QVariant();
}

/// Binds name, latitude, longitude, lastScanned, accuracy and id, the order of the insert and the
/// update.
void bindRecord(QSqlQuery& query, const DeviceRecord& record)
{
    auto same = [](const auto& value) { return value; };
    query.bindValue(0, valueOrNull(record.name, same));
    query.bindValue(1, valueOrNull(record.latitude, same));
    query.bindValue(2, valueOrNull(record.longitude, same));
    query.bindValue(3, valueOrNull(record.lastScanned,
                                   [](const QDateTime& time) { return time.toMSecsSinceEpoch(); }));
    query.bindValue(4, valueOrNull(record.accuracy, same));
    query.bindValue(5, valueOrNull(record.id, [](const QUuid& id) { return id.toRfc4122(); }));
}

/// Runs a prepared statement that returns no rows; its error text on failure.
std::optional<QString> execute(QSqlQuery& query)
{
    std::optional<QString> error;
    if (!query.exec()) {
        error = sqlErrorText(query.lastError());
    }
    query.finish();
    return error;
}

} // namespace

/// Prepared once per connection: the hot path only binds and steps.
struct StoreContext::Statements
{
    explicit Statements(const QSqlDatabase& database)
        : dataVersion(database)
        , selectAll(database)
        , insert(database)
        , update(database)
        , remove(database)
        , begin(database)
        , commit(database)
        , rollback(database)
    {}

    std::optional<QString> prepare()
    {
        const std::pair<QSqlQuery*, QString> statements[] = {
            {&dataVersion, QStringLiteral("PRAGMA data_version")},
            {&selectAll, QStringLiteral("SELECT id, name, latitude, longitude, lastScanned, "
                                        "accuracy FROM Device ORDER BY position")},
            {&insert, QStringLiteral("INSERT INTO Device (name, latitude, longitude, lastScanned, "
                                     "accuracy, id) VALUES (?, ?, ?, ?, ?, ?) "
                                     "ON CONFLICT (id) DO NOTHING")},
            {&update, QStringLiteral("UPDATE Device SET name = coalesce(?, name), "
                                     "latitude = coalesce(?, latitude), "
                                     "longitude = coalesce(?, longitude), "
                                     "lastScanned = coalesce(?, lastScanned), "
                                     "accuracy = coalesce(?, accuracy) WHERE id = ?")},
            {&remove, QStringLiteral("DELETE FROM Device WHERE id = ?")},
            // IMMEDIATE takes the write lock at once, so waiting for it goes through the timeout.
            {&begin, QStringLiteral("BEGIN IMMEDIATE")},
            {&commit, QStringLiteral("COMMIT")},
            {&rollback, QStringLiteral("ROLLBACK")},
        };
        for (const auto& [query, sql] : statements) {
            query->setForwardOnly(true);
            if (!query->prepare(sql)) {
                return sqlErrorText(query->lastError());
            }
        }
        return std::nullopt;
    }

    QSqlQuery dataVersion;
    QSqlQuery selectAll;
    QSqlQuery insert;
    QSqlQuery update;
    QSqlQuery remove;
    QSqlQuery begin;
    QSqlQuery commit;
    QSqlQuery rollback;
};

std::unique_ptr<StoreContext> StoreContext::open(const QString& path, QString& error)
{
    // SQLite makes the journals with the database's own mode, so an owner-only database keeps
    // them owner-only too; journals left by an earlier run are narrowed as well. Where the file
    // cannot be made, SQLite's own error says why.
    PrivateFiles::ensureFile(path);
    for (const char* journal : {"-wal", "-shm", "-journal"}) {
        PrivateFiles::tightenFile(path + QLatin1String(journal));
    }
    const QString name = newConnectionName();
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(path);
        database.setConnectOptions(QString::fromLatin1(busyTimeoutOption));
        std::optional<QString> failure;
        if (!database.open()) {
            failure = sqlErrorText(database.lastError());
        }
        if (!failure) {
            failure = DeviceStoreSchema::prepare(database);
        }
        auto statements = std::make_unique<Statements>(database);
        if (!failure) {
            failure = statements->prepare();
        }
        if (!failure) {
            return std::unique_ptr<StoreContext>(
                new StoreContext(std::move(database), std::move(statements)));
        }
        error = *failure;
        statements.reset();
        database.close();
    }
    QSqlDatabase::removeDatabase(name);
    return nullptr;
}

StoreContext::StoreContext(QSqlDatabase database, std::unique_ptr<Statements> statements)
    : m_database(std::move(database))
    , m_statements(std::move(statements))
{}

StoreContext::~StoreContext()
{
    // The statements and every handle must be gone before the connection is removed.
    const QString name = m_database.connectionName();
    m_statements.reset();
    m_database.close();
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

const std::vector<DeviceRecord>* StoreContext::fetch()
{
    // Read the version before the rows: a write that lands in between only costs another read.
    const std::optional<qint64> version = dataVersion();
    if (!version) {
        return nullptr;
    }
    if (version != m_readAt) {
        if (!reload()) {
            m_readAt.reset();
            return nullptr;
        }
        m_readAt = version;
    }
    return &m_records;
}

void StoreContext::apply(StoreChange change)
{
    change.record = asStored(std::move(change.record));
    applyTo(m_records, change);
    // Updates of one record fold into its latest pending insert or update, so that a file that
    // stays locked for a while does not pile up one change per position fix.
    if (change.kind == StoreChange::Kind::update) {
        const auto last =
            std::find_if(m_pending.rbegin(), m_pending.rend(), [&](const auto& pending) {
                return matches(pending.record, change.record.id);
            });
        if (last != m_pending.rend() && last->kind != StoreChange::Kind::remove) {
            overwrite(last->record, change.record);
            return;
        }
    }
    m_pending.push_back(std::move(change));
}

std::optional<QString> StoreContext::save()
{
    if (m_pending.empty()) {
        return std::nullopt;
    }
    // One statement is atomic by itself; several go in one transaction.
    const bool batch = m_pending.size() > 1;
    std::optional<QString> error;
    if (batch) {
        error = execute(m_statements->begin);
    }
    for (auto change = m_pending.begin(); !error && change != m_pending.end(); ++change) {
        error = write(*change);
    }
    if (batch && !error) {
        error = execute(m_statements->commit);
    }
    if (error) {
        if (batch) {
            execute(m_statements->rollback);
        }
        return error;
    }
    m_pending.clear();
    return std::nullopt;
}

std::optional<qint64> StoreContext::dataVersion()
{
    QSqlQuery& query = m_statements->dataVersion;
    std::optional<qint64> version;
    if (query.exec() && query.next()) {
        version = query.value(0).toLongLong();
    }
    query.finish();
    return version;
}

bool StoreContext::reload()
{
    QSqlQuery& query = m_statements->selectAll;
    std::vector<DeviceRecord> records;
    int unreadable = 0;
    bool complete = query.exec();
    while (complete && query.next()) {
        if (std::optional<DeviceRecord> record = readRecord(query)) {
            records.push_back(std::move(*record));
        } else {
            ++unreadable;
        }
    }
    complete = complete && !query.lastError().isValid();
    query.finish();
    if (!complete) {
        return false;
    }
    if (unreadable > 0 && unreadable != m_unreadableTold) {
        qCWarning(lcStore,
                  "%d saved devices in the store have no identifier that Wendlebrook wrote; they "
                  "are left out, and left in the file as they are.",
                  unreadable);
    }
    m_unreadableTold = unreadable;
    // The unsaved changes stay visible over what the file now holds.
    for (const StoreChange& change : m_pending) {
        applyTo(records, change);
    }
    m_records = std::move(records);
    return true;
}

std::optional<QString> StoreContext::write(const StoreChange& change)
{
    switch (change.kind) {
    case StoreChange::Kind::insert:
        bindRecord(m_statements->insert, change.record);
        return execute(m_statements->insert);
    case StoreChange::Kind::update:
        bindRecord(m_statements->update, change.record);
        return execute(m_statements->update);
    case StoreChange::Kind::remove:
        m_statements->remove.bindValue(0, change.record.id->toRfc4122());
        return execute(m_statements->remove);
    }
    return std::nullopt;
}
