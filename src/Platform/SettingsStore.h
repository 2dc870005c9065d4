// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QString>
#include <QStringList>
#include <QVariant>

/// The key-value settings store. Typed reads never fail: a missing value, or one that cannot be
/// read as the asked type (NaN or 1e300 for a whole number, 2 for a truth value, a list for a
/// text), reads as that type's empty value.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;

    /// The stored value, or an invalid QVariant when there is none.
    virtual QVariant value(const QString& key) const = 0;
    virtual void setValue(const QString& key, const QVariant& value) = 0;
    virtual void remove(const QString& key) = 0;

    qint64 integer(const QString& key) const;
    bool boolean(const QString& key) const;
    std::optional<QString> string(const QString& key) const;
    QStringList stringList(const QString& key) const;

    void setInteger(const QString& key, qint64 value) { setValue(key, value); }
    void setBoolean(const QString& key, bool value) { setValue(key, value); }
    void setString(const QString& key, const QString& value) { setValue(key, value); }
    void setStringList(const QString& key, const QStringList& value) { setValue(key, value); }
};
