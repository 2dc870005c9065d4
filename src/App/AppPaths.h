// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QString>

/// Where the application keeps its files: the standard per-user locations, or one folder given
/// on the command line for both the database and the settings file. The demo keeps its own
/// folder, so that playing it never mixes invented devices with the user's.
class AppPaths
{
public:
    explicit AppPaths(const QString& dataDir = {}, bool demo = false);

    QString dataFolder() const { return m_dataFolder; }
    QString databasePath() const;
    QString settingsPath() const;

    /// Makes the folders, for the user alone; why they cannot be used, if they cannot.
    std::optional<QString> preparePrivateFolders() const;

private:
    QString m_dataFolder;
    QString m_configFolder;
};
