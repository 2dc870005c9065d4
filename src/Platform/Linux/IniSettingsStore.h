// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/SettingsStore.h"

#include <memory>
#include <optional>

#include <QSettings>

/// Settings kept in an INI file. Every write reaches the file at once, and every read sees what
/// another process on the same file wrote. A file that cannot be parsed is moved aside, never
/// overwritten, and the store starts empty. The file is readable and writable by its owner alone.
class IniSettingsStore final : public SettingsStore
{
public:
    explicit IniSettingsStore(const QString& path);
    ~IniSettingsStore() override;

    QVariant value(const QString& key) const override;
    void setValue(const QString& key, const QVariant& value) override;
    void remove(const QString& key) override;

    QString path() const;
    /// Where an unreadable file found at start was moved to, if one was.
    std::optional<QString> setAsidePath() const { return m_setAsidePath; }

private:
    void syncAndReport() const;

    std::unique_ptr<QSettings> m_settings;
    std::optional<QString> m_setAsidePath;
};
