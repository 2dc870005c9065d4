// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/AppPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Checks where AppPaths puts the database and the settings file: side by side in a folder it is
// given, or in separate Wendlebrook folders under the XDG data and config folders when it is given
// none.
TEST(AppPaths, DataDirHoldsTheDatabaseAndTheSettings)
{
    QTemporaryDir temporary;
    // Two levels that do not exist yet, so the preparation below has to create the parent as well.
    const QString folder = temporary.filePath(QStringLiteral("nested/data"));
    const AppPaths paths(folder);
    EXPECT_EQ(paths.databasePath(), folder + QStringLiteral("/Wendlebrook.sqlite"));
    EXPECT_EQ(paths.settingsPath(), folder + QStringLiteral("/Wendlebrook.conf"));
    ASSERT_EQ(paths.preparePrivateFolders(), std::nullopt);
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST(AppPaths, RelativeDataDirIsMadeAbsolute)
{
    const AppPaths paths(QStringLiteral("relative/folder"));
    EXPECT_TRUE(QFileInfo(paths.databasePath()).isAbsolute());
    EXPECT_EQ(paths.dataFolder(),
              QDir::current().absoluteFilePath(QStringLiteral("relative/folder")));
}

TEST(AppPaths, StandardLocationsFollowTheXdgFolders)
{
    QTemporaryDir temporary;
    const QString data = temporary.filePath(QStringLiteral("data"));
    const QString config = temporary.filePath(QStringLiteral("config"));
    const QByteArray savedData = qgetenv("XDG_DATA_HOME");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_DATA_HOME", data.toUtf8());
    qputenv("XDG_CONFIG_HOME", config.toUtf8());
    // Built while both variables point into the temporary folder. They are put back before the
    // checks, so the paths compared below must still be those found under the changed environment.
    const AppPaths paths;
    qputenv("XDG_DATA_HOME", savedData);
    qputenv("XDG_CONFIG_HOME", savedConfig);
    EXPECT_EQ(paths.databasePath(), data + QStringLiteral("/Wendlebrook/Wendlebrook.sqlite"));
    EXPECT_EQ(paths.settingsPath(), config + QStringLiteral("/Wendlebrook/Wendlebrook.conf"));
}

} // namespace
