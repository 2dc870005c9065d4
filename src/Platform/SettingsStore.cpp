#include "SettingsStore.h"

// A file-backed store may hand every value back as text (INI keeps no types), so the typed reads
// accept the textual form of their type as well as the type itself.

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

} // namespace

qint64 SettingsStore::integer(const QString& key) const
{
    const QVariant stored = value(key);
    if (stored.typeId() == QMetaType::Double) {
        return static_cast<qint64>(stored.toDouble());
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
    const QVariant stored = value(key);
    if (isNumber(stored)) {
        return stored.toDouble() != 0;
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
        return ok && number != 0;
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
