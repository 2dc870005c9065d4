// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExecutableTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

// `wendlebrook` runs the window and the tone in the window program, which it finds from its own
// path and starts in its own place, with its arguments as they came. The program is copied into
// a tree of the test's own, so that the window program beside it is the stand-in, or none.

namespace {

class WindowHandOff : public ExecutableTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(launcher).absolutePath()));
        ASSERT_TRUE(QFile::copy(program(), launcher));
    }

    void placeWindowProgram(QFileDevice::Permissions permissions)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(window).absolutePath()));
        ASSERT_TRUE(QFile::copy(QStringLiteral(WINDOW_STAND_IN), window));
        ASSERT_TRUE(QFile::setPermissions(window, permissions));
    }

    /// Runs the copied program; its exit status, -1 when it crashed.
    int run(const QStringList& arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("WENDLEBROOK_STAND_IN_LOG"), log);
        process.setProcessEnvironment(environment);
        process.start(launcher, arguments);
        EXPECT_TRUE(process.waitForStarted());
        pid = process.processId();
        EXPECT_TRUE(process.waitForFinished(120000)) << "did not stop";
        errors = process.readAllStandardError();
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    /// What the stand-in was given: its process number, then its arguments, each ended by a null.
    QStringList standInLines() const
    {
        QFile file(log);
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        QStringList lines = QString::fromUtf8(file.readAll()).split(QChar(u'\0'));
        lines.removeLast(); // after the last one's end
        return lines;
    }

    QString root = QFileInfo(folder.path()).canonicalFilePath();
    QString launcher = root + QStringLiteral("/usr/bin/wendlebrook");
    QString window =
        QDir::cleanPath(root + QStringLiteral("/usr/bin/") + QStringLiteral(WINDOW_FROM_LAUNCHER));
    QString log = folder.filePath(QStringLiteral("stand-in.log"));
    QProcess process;
    qint64 pid = 0;
    QByteArray errors;
};

const QList<QStringList> windowAndTone{
    {QStringLiteral("--demo"), QStringLiteral("--seconds"), QStringLiteral("1")},
    {QStringLiteral("--data-dir"), QStringLiteral("a folder/with spaces, ünïcode and \"quotes\""),
     QStringLiteral("--demo")},
    {QStringLiteral("--tone"), QStringLiteral("440"), QStringLiteral("--seconds"),
     QStringLiteral("0.1"), QStringLiteral("--output"), QStringLiteral("tone.wav")},
    {},
};

TEST_F(WindowHandOff, StartsTheWindowProgramBesideItInItsPlaceWithTheArgumentsUnchanged)
{
    placeWindowProgram(QFile::ReadOwner | QFile::ExeOwner);
    ASSERT_TRUE(window.endsWith(QStringLiteral("/libexec/wendlebrook/wendlebrook-window")))
        << window.toStdString();
    for (const QStringList& arguments : windowAndTone) {
        QFile::remove(log);
        const QString name = arguments.join(QLatin1Char(' '));
        EXPECT_EQ(run(arguments), 0) << name.toStdString() << ": " << errors.data();
        // The same process, so a service manager or a terminal still holds the right one.
        const QStringList expected = QStringList{QString::number(pid), launcher} + arguments;
        EXPECT_EQ(standInLines(), expected) << name.toStdString();
    }
}

TEST_F(WindowHandOff, SaysWhichProgramCannotStartAndWhy)
{
    struct Case
    {
        const char* name;
        std::optional<QFileDevice::Permissions> permissions;
        QString reason;
    };
    const Case cases[] = {
        {"missing", std::nullopt, QStringLiteral("No such file or directory")},
        {"not executable", QFile::ReadOwner | QFile::WriteOwner,
         QStringLiteral("Permission denied")},
    };
    for (const Case& c : cases) {
        if (c.permissions) {
            placeWindowProgram(*c.permissions);
        }
        for (const QStringList& arguments : windowAndTone) {
            EXPECT_EQ(run(arguments), 1) << c.name;
            EXPECT_EQ(QString::fromUtf8(errors),
                      QStringLiteral("Cannot start the window: %1: %2\n").arg(window, c.reason))
                << c.name;
            EXPECT_FALSE(QFile::exists(log)) << c.name;
        }
    }
}

} // namespace
