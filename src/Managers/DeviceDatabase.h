// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>

#include <QString>

class StoreContext;

/// Owns the saved-devices database at one path and its one context. Copies share them; the
/// database is opened once, at the first `open` or use, and closes with the last copy.
class DeviceDatabase
{
public:
    explicit DeviceDatabase(const QString& databasePath);

    QString databasePath() const;

    /// Opens and migrates the store, at the first call only: every later call gives the same
    /// answer. None when the store is open; otherwise why it cannot be used. A store that cannot
    /// be opened stays closed as long as the database lives, and its file is left as it was.
    std::optional<QString> open() const;

    /// The context, opening the store on the first call; none when the store cannot be opened.
    StoreContext* context() const;

private:
    struct Store;
    std::shared_ptr<Store> m_store;
};
