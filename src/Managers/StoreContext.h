// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DeviceRecord.h"

#include <memory>
#include <optional>
#include <vector>

#include <QSqlDatabase>
#include <QString>

/// A change made in the context; it reaches the file at the next save.
struct StoreChange
{
    enum class Kind { insert, update, remove };
    Kind kind;
    /// insert: the new record; update: the id and the attributes to write; remove: the id.
    DeviceRecord record;
};

/// The one connection to the saved-devices database and the records as this process sees them:
/// what the file holds with the unsaved changes applied. Reads come from memory until another
/// connection (a second instance) writes the file, which `PRAGMA data_version` reveals.
class StoreContext
{
public:
    /// Opens and migrates the database at `path`; none, with `error` set, when it cannot be used.
    static std::unique_ptr<StoreContext> open(const QString& path, QString& error);
    ~StoreContext();
    StoreContext(const StoreContext&) = delete;
    StoreContext& operator=(const StoreContext&) = delete;

    /// The records in store order (insertion order); none when the file cannot be read.
    const std::vector<DeviceRecord>* fetch();

    /// Applies `change` to the records at once and keeps it pending until a save writes it.
    void apply(StoreChange change);

    bool hasChanges() const { return !m_pending.empty(); }

    /// Writes all pending changes in one transaction. On failure nothing is written, they all
    /// stay pending, and the error text is returned.
    std::optional<QString> save();

private:
    struct Statements;

    StoreContext(QSqlDatabase database, std::unique_ptr<Statements> statements);
    std::optional<qint64> dataVersion();
    bool reload();
    std::optional<QString> write(const StoreChange& change);

    QSqlDatabase m_database;
    std::unique_ptr<Statements> m_statements;
    std::vector<DeviceRecord> m_records;
    /// `data_version` when `m_records` was read; none until a read succeeds.
    std::optional<qint64> m_readAt;
    /// Rows without a readable identifier at the last read, told once until their number changes.
    int m_unreadableTold = 0;
    std::vector<StoreChange> m_pending;
};
