// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeviceStoreSchema.h"

#include "SqlErrorText.h"

#include <array>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace DeviceStoreSchema {

namespace {

/// Runs one statement; its error text on failure. `value` receives the first column of the first
/// row, when asked for.
std::optional<QString> run(QSqlDatabase& database, const QString& sql, QVariant* value = nullptr)
{
    QSqlQuery query(database);
    if (!query.exec(sql)) {
        return sqlErrorText(query.lastError());
    }
    if (value) {
        *value = query.next() ? query.value(0) : QVariant();
    }
    return std::nullopt;
}

// `position` is the row id made explicit, so that store order stays insertion order even after
// a VACUUM. `lastScanned` is milliseconds since the Unix epoch.
std::optional<QString> migrateTo1(QSqlDatabase& database)
{
    return run(database, QStringLiteral("CREATE TABLE Device ("
                                        "position INTEGER PRIMARY KEY, "
                                        "id BLOB UNIQUE, "
                                        "name TEXT, "
                                        "latitude REAL, "
                                        "longitude REAL, "
                                        "lastScanned INTEGER)"));
}

// `accuracy` is the metres of the fix where the device was last heard; 0 or NULL: exact.
std::optional<QString> migrateTo2(QSqlDatabase& database)
{
    return run(database, QStringLiteral("ALTER TABLE Device ADD COLUMN accuracy REAL"));
}

// Step n brings a file from version n to n + 1. Never change a released step: add one.
constexpr std::array migrations = {&migrateTo1, &migrateTo2};

std::optional<QString> readVersion(QSqlDatabase& database, int& version)
{
    QVariant value;
    auto error = run(database, QStringLiteral("PRAGMA user_version"), &value);
    version = value.toInt();
    return error;
}

/// Runs the missing steps in one write transaction, so that two instances starting together
/// migrate once and a crash leaves the old version intact.
std::optional<QString> migrate(QSqlDatabase& database)
{
    if (auto error = run(database, QStringLiteral("BEGIN IMMEDIATE"))) {
        return error;
    }
    int current = 0;
    auto error = readVersion(database, current);
    for (int step = current; !error && step < version(); ++step) {
        error = migrations[step](database);
    }
    if (!error && current < version()) {
        // A pragma takes no parameters; the number is this build's own constant.
        error = run(database, QStringLiteral("PRAGMA user_version = %1").arg(version()));
    }
    if (!error) {
        error = run(database, QStringLiteral("COMMIT"));
    }
    if (error) {
        run(database, QStringLiteral("ROLLBACK"));
    }
    return error;
}

} // namespace

int version()
{
    return static_cast<int>(migrations.size());
}

std::optional<QString> prepare(QSqlDatabase& database)
{
    // Only reads until the file is known to be ours: switching the journal mode writes its header.
    int current = 0;
    if (auto error = readVersion(database, current)) {
        return error;
    }
    if (current > version()) {
        return QStringLiteral(
                   "the database has schema version %1, newer than this build knows (%2)")
            .arg(current)
            .arg(version());
    }
    if (current == 0) {
        QVariant objects;
        if (auto error =
                run(database, QStringLiteral("SELECT count(*) FROM sqlite_master"), &objects)) {
            return error;
        }
        if (objects.toInt() > 0) {
            return QStringLiteral("the file is a database of something else");
        }
    }

    // A new file stores text as UTF-16, Qt's own form: names then go in and out unconverted,
    // exactly as given, down to unpaired surrogates that a conversion to UTF-8 would mangle.
    // Must come before anything writes the file; an existing file keeps its encoding.
    if (current == 0) {
        if (auto error = run(database, QStringLiteral("PRAGMA encoding = 'UTF-16le'"))) {
            return error;
        }
    }
    QVariant mode;
    if (auto error = run(database, QStringLiteral("PRAGMA journal_mode = WAL"), &mode)) {
        return error;
    }
    if (mode.toString() != QStringLiteral("wal")) {
        return QStringLiteral("cannot use a write-ahead log (journal mode %1)")
            .arg(mode.toString());
    }
    // With a write-ahead log, NORMAL survives a crash of the process; only a power loss can take
    // back the last commits. FULL would sync the disk at every position update.
    if (auto error = run(database, QStringLiteral("PRAGMA synchronous = NORMAL"))) {
        return error;
    }
    return current < version() ? migrate(database) : std::nullopt;
}

} // namespace DeviceStoreSchema
