// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QList>

/// The five operations of a store of `T` values, all working on one shared context. Every
/// operation runs synchronously and returns once the store has been written.
template <typename T>
class Repository
{
public:
    virtual ~Repository() = default;

    /// Every stored record in store order; empty when the store cannot be read.
    virtual QList<std::shared_ptr<T>> fetchAll() = 0;

    /// Writes the context's pending changes, if it has any. A failure is reported on the console
    /// and the changes stay pending for the next save.
    virtual void saveContext() = 0;

    /// Deletes the record with the value's id; false when there is none or the lookup fails. (Named
    /// `remove` because `delete` is a C++ keyword.)
    virtual bool remove(const T& value) = 0;

    /// Inserts a record for the value; false, changing nothing, when one with its id exists or
    /// the lookup fails.
    virtual bool add(const T& value) = 0;

    /// Writes the value's present attributes into its record; false only when no record has its
    /// id or there is no store to write to.
    virtual bool update(const T& value) = 0;
};
