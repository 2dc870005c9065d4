// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "IniSettingsStore.h"

#include "OwnerOnlyUmask.h"
#include "Platform/Logging.h"
#include "Platform/PrivateFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString unusedSetAsidePath(const QString& path)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString candidate = QStringLiteral("%1.invalid-%2").arg(path, stamp);
    for (int attempt = 2; QFileInfo::exists(candidate); ++attempt) {
        candidate = QStringLiteral("%1.invalid-%2-%3").arg(path, stamp).arg(attempt);
    }
    return candidate;
}

} // namespace

IniSettingsStore::IniSettingsStore(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Qt saves by writing a new file and renaming it over the old, which keeps the old file's
    // mode: an owner-only file stays so. A new one is made under an owner-only umask.
    PrivateFiles::tightenFile(path);
    m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    (void)m_settings->allKeys(); // parses the file, which sets the status
    if (m_settings->status() != QSettings::FormatError) {
        return;
    }
    m_settings.reset();
    const QString aside = unusedSetAsidePath(path);
    if (QFile::rename(path, aside)) {
        m_setAsidePath = aside;
        PrivateFiles::tightenFile(aside);
        qCWarning(lcSettings,
                  "The settings file %s could not be read; it was kept as %s and settings start "
                  "empty.",
                  qPrintable(path), qPrintable(aside));
    } else {
        qCWarning(lcSettings,
                  "The settings file %s could not be read nor moved aside; settings start empty.",
                  qPrintable(path));
    }
    m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

IniSettingsStore::~IniSettingsStore() = default;

QVariant IniSettingsStore::value(const QString& key) const
{
    // Cheap when the file is unchanged; picks up what another process on the same file wrote.
    m_settings->sync();
    return m_settings->value(key);
}

void IniSettingsStore::setValue(const QString& key, const QVariant& value)
{
    m_settings->setValue(key, value);
    syncAndReport();
}

void IniSettingsStore::remove(const QString& key)
{
    m_settings->remove(key);
    syncAndReport();
}

QString IniSettingsStore::path() const
{
    return m_settings->fileName();
}

void IniSettingsStore::syncAndReport() const
{
    const OwnerOnlyUmask privateFiles;
    m_settings->sync();
    if (m_settings->status() == QSettings::AccessError) {
        qCWarning(lcSettings, "Settings could not be written to %s",
                  qPrintable(m_settings->fileName()));
    }
}
