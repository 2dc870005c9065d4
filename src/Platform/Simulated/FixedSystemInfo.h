#pragma once

#include "Platform/SystemInfo.h"

#include <QHash>

/// A machine described by hand.
class FixedSystemInfo final : public SystemInfo
{
public:
    QString machineIdentifier() const override { return machine; }
    QString systemVersion() const override { return system; }
    QString applicationVersion() const override { return version; }
    QString buildNumber() const override { return build; }
    std::optional<QString> environment(const char* name) const override
    {
        const auto found = variables.constFind(QString::fromLatin1(name));
        return found == variables.cend() ? std::nullopt : std::optional<QString>(*found);
    }

    QString machine = QStringLiteral("x86_64");
    QString system = QStringLiteral("16.4");
    QString version = QStringLiteral("1.2");
    QString build = QStringLiteral("7");
    QHash<QString, QString> variables;
};
