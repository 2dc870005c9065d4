// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExecutableTest.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

// The terminal view, the watcher and the command line's answers load no GUI library: a watcher
// runs all day, and what it never uses should not hold its memory. The dynamic loader's own log
// names every library the process loads, also later on and by plugins.

namespace {

class GuiFreeModes : public ExecutableTest
{
protected:
    /// The loader's log of a run of the program with `arguments`.
    QString loadedLibraries(const QStringList& arguments)
    {
        const QString logs = folder.filePath(QStringLiteral("loader"));
        QDir(logs).removeRecursively();
        EXPECT_TRUE(QDir().mkpath(logs));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("libs"));
        environment.insert(QStringLiteral("LD_DEBUG_OUTPUT"), logs + QStringLiteral("/log"));
        QProcess run;
        run.setProcessEnvironment(environment);
        run.start(program(), arguments);
        EXPECT_TRUE(run.waitForFinished(120000)) << "did not stop";
        QString all;
        for (const QString& name : QDir(logs).entryList(QDir::Files)) {
            QFile file(QDir(logs).filePath(name));
            if (file.open(QIODevice::ReadOnly)) {
                all += QString::fromUtf8(file.readAll());
            }
        }
        return all;
    }
};

TEST_F(GuiFreeModes, LoadNoGuiLibrary)
{
    const QString id = QStringLiteral("6e2b3c1a-0d4f-4b8e-9a51-1c2d3e4f5a6b");
    const QStringList demo{QStringLiteral("--demo"), QStringLiteral("--data-dir"), dataDir,
                           QStringLiteral("--seconds"), QStringLiteral("2")};
    const QList<QStringList> modes{
        QStringList{QStringLiteral("--list")} + demo,
        QStringList{QStringLiteral("--json")} + demo,
        QStringList{QStringLiteral("--json"), QStringLiteral("--find"), id} + demo,
        QStringList{QStringLiteral("--list"), QStringLiteral("--find"), id} + demo,
        QStringList{QStringLiteral("--background")} + demo,
        {QStringLiteral("--version")},
        {QStringLiteral("--help")},
        {QStringLiteral("--no-such-option")},
        {QStringLiteral("--list"), QStringLiteral("--find"), QStringLiteral("not-an-id")},
    };
    const QRegularExpression gui(
        QStringLiteral("libQt6(Gui|Quick|Qml|WebEngine|Multimedia|OpenGL|Svg|Widgets)[^ \n]*"));
    for (const QStringList& mode : modes) {
        const QString name = mode.join(QLatin1Char(' '));
        const QString log = loadedLibraries(mode);
        // The log is there, and would name a library that was loaded.
        EXPECT_TRUE(log.contains(QStringLiteral("libQt6Core.so"))) << name.toStdString();
        const QRegularExpressionMatch found = gui.match(log);
        EXPECT_FALSE(found.hasMatch())
            << name.toStdString() << " loads " << found.captured().toStdString();
    }
}

} // namespace
