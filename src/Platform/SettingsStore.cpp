#include "SettingsStore.h"

// A file-backed store may hand every value back as text (INI keeps no types), so the typed reads
// accept the textual form of their type as well as the type itself.

qint64 SettingsStore::integer(const QString& key) const {
    const QVariant stored = value(key);
    switch (stored.typeId()) {
    case QMetaType::Bool:
        return stored.toBool() ? 1 : 0;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return stored.toLongLong();
    case QMetaType::Double:
        return static_cast<qint64>(stored.toDouble());
    case QMetaType::QString: {
        bool ok = false;
        const qint64 number = stored.toString().trimmed().toLongLong(&ok);
        return ok ? number : 0;
    }
    default:
        return 0;
    }
}

bool SettingsStore::boolean(const QString& key) const {
    const QVariant stored = value(key);
    switch (stored.typeId()) {
    case QMetaType::Bool:
        return stored.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return stored.toDouble() != 0;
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

std::optional<QString> SettingsStore::string(const QString& key) const {
    const QVariant stored = value(key);
    switch (stored.typeId()) {
    case QMetaType::QString:
        return stored.toString();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return stored.toString();
    default:
        return std::nullopt;
    }
}

QStringList SettingsStore::stringList(const QString& key) const {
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
