// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Managers/DeviceDatabase.h"
#include "Managers/DeviceRepository.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

/// Runs the executable as a user or a script would: a scenario file in a folder of the test's
/// own, and the data folder the executable keeps its devices in.
class ExecutableTest : public ::testing::Test
{
protected:
    static QString program() { return QStringLiteral(WENDLEBROOK_BINARY_DIR "/bin/wendlebrook"); }

    QString writeScenario(const QByteArray& json)
    {
        const QString path = folder.filePath(QStringLiteral("scenario.json"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(json);
        return path;
    }

    /// The devices saved in the data folder's store.
    QList<DevicePtr> saved() const
    {
        DeviceRepository store{
            DeviceDatabase(QDir(dataDir).filePath(QStringLiteral("Wendlebrook.sqlite")))};
        return store.fetchAll();
    }

    QTemporaryDir folder;
    QString dataDir = folder.filePath(QStringLiteral("data"));
};
