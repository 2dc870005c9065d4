// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppPaths.h"

#include "PrivateFolder.h"

#include <QDir>
#include <QStandardPaths>

// Settles the data and configuration folders once, at construction, and builds the database and
// settings paths from them. A given folder outranks the demo flag, so the demo subfolder is used
// only when none is given.
AppPaths::AppPaths(const QString& dataDir, bool demo)
{
    if (dataDir.isEmpty() && demo) {
        m_dataFolder = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                           .filePath(QStringLiteral("demo"));
        m_configFolder = m_dataFolder;
    } else if (dataDir.isEmpty()) {
        m_dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        m_configFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    } else {
        // A relative folder is resolved now, so a later change of working directory does not move
        // the files.
        m_dataFolder = QDir(dataDir).absolutePath();
        m_configFolder = m_dataFolder;
    }
}

QString AppPaths::databasePath() const
{
    return QDir(m_dataFolder).filePath(QStringLiteral("Wendlebrook.sqlite"));
}

QString AppPaths::settingsPath() const
{
    return QDir(m_configFolder).filePath(QStringLiteral("Wendlebrook.conf"));
}

std::optional<QString> AppPaths::preparePrivateFolders() const
{
    // Stops at the first refusal; when both names hold one folder, it is prepared twice.
    for (const QString& folder : {m_dataFolder, m_configFolder}) {
        if (const std::optional<PrivateFolder::Refusal> refusal = PrivateFolder::prepare(folder)) {
            return PrivateFolder::message(*refusal, folder);
        }
    }
    return std::nullopt;
}
