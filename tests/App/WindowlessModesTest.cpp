// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExecutableTest.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

constexpr char quiet[] = R"({"events": [{"at": 0, "bluetooth": "poweredOn"}]})";

// The terminal view and the watcher draw no map, so they leave its tiles alone: neither the
// tile cache on disk nor a tile file from outside, which may be hostile, is opened.
class WindowlessModes : public ExecutableTest
{
protected:
    /// Runs the program in `mode` for a moment; returns what it wrote on the error channel.
    QByteArray run(const QStringList& mode, const QStringList& more = {})
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), cacheHome);
        process.setProcessEnvironment(environment);
        process.start(program(),
                      mode +
                          QStringList{QStringLiteral("--scenario"), writeScenario(quiet),
                                      QStringLiteral("--data-dir"), dataDir,
                                      QStringLiteral("--seconds"), QStringLiteral("0.5")} +
                          more);
        EXPECT_TRUE(process.waitForFinished(120000)) << "did not stop";
        const QByteArray errors = process.readAllStandardError();
        EXPECT_EQ(process.exitCode(), 0) << errors.toStdString();
        return errors;
    }

    QString cacheHome = folder.filePath(QStringLiteral("cache"));
};

const QList<QStringList> windowlessModes{
    {QStringLiteral("--list")},
    {QStringLiteral("--json")},
    {QStringLiteral("--background")},
};

TEST_F(WindowlessModes, LeaveTheMapsTilesAlone)
{
    const QString notTiles = folder.filePath(QStringLiteral("notes.mbtiles"));
    QFile file(notTiles);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a database");
    file.close();

    for (const QStringList& mode : windowlessModes) {
        const QString name = mode.join(QLatin1Char(' '));
        run(mode);
        EXPECT_FALSE(QDir(cacheHome).exists(QStringLiteral("Wendlebrook/tiles")))
            << "the tile cache was opened by " << name.toStdString();

        const QByteArray errors = run(mode, {QStringLiteral("--tiles"), notTiles});
        EXPECT_FALSE(errors.contains(notTiles.toUtf8()))
            << name.toStdString() << ": " << errors.data();
    }
}

} // namespace
