// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsStore.h"

// A file-backed store may hand every value back as text (INI keeps no types), so the typed reads
// accept the textual form of their type as well as the type itself. Whatever else the file holds
// (NaN, infinities, numbers too large, lists and sections) reads as the type's empty value.

#include <cmath>
#include <limits>

namespace {

bool isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

/// Whether `number` is finite and its whole part fits a qint64, which alone converts without
/// undefined behaviour.
bool fitsInteger(double number)
{
    // 2^63 is exact as a double; every double below it truncates into range.
    constexpr double limit = 9223372036854775808.0;
    return std::isfinite(number) && number >= -limit && number < limit;
}

} // namespace

qint64 SettingsStore::integer(const QString& key) const
{
    const QVariant stored = value(key);
    switch (stored.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = stored.toDouble();
        return fitsInteger(number) ? static_cast<qint64>(number) : 0;
    }
    case QMetaType::ULongLong:
        return stored.toULongLong() <= quint64(std::numeric_limits<qint64>::max())
                   ? stored.toLongLong()
                   : 0;
    default:
        break;
    }
    if (isNumber(stored)) {
        return stored.toLongLong();
    }
    switch (stored.typeId()) {
    case QMetaType::Bool:
        return stored.toBool() ? 1 : 0;
    case QMetaType::QString: {
        bool ok = false;
        const qint64 number = stored.toString().trimmed().toLongLong(&ok);
        return ok ? number : 0;
    }
    default:
        return 0;
    }
}

bool SettingsStore::boolean(const QString& key) const
{
    // Only 1 is true among numbers: 2, NaN or 1e300 are no truth values, and read as false.
    const QVariant stored = value(key);
    if (isNumber(stored)) {
        return stored.toDouble() == 1;
    }
    switch (stored.typeId()) {
    case QMetaType::Bool:
        return stored.toBool();
    case QMetaType::QString: {
        const QString text = stored.toString().trimmed().toLower();
        if (text == QLatin1String("true") || text == QLatin1String("yes")) {
            return true;
        }
        bool ok = false;
        const double number = text.toDouble(&ok);
        return ok && number == 1;
    }
    default:
        return false;
    }
}

std::optional<QString> SettingsStore::string(const QString& key) const
{
    const QVariant stored = value(key);
    if (stored.typeId() == QMetaType::QString || isNumber(stored)) {
        return stored.toString();
    }
    return std::nullopt;
}

QStringList SettingsStore::stringList(const QString& key) const
{
    const QVariant stored = value(key);
    switch (stored.typeId()) {
    case QMetaType::QStringList:
        return stored.toStringList();
    case QMetaType::QVariantList: {
        QStringList strings;
        for (const QVariant& element : stored.toList()) {
            if (element.typeId() != QMetaType::QString) {
                return {};
            }
            strings.append(element.toString());
        }
        return strings;
    }
    case QMetaType::QString:
        // INI files write a one-element list as a plain value.
        return stored.toString().isEmpty() ? QStringList() : QStringList{stored.toString()};
    default:
        return {};
    }
}
