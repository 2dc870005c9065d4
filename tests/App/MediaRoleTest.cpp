// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/ExecutableTest.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

// The sound server takes the media role from the environment, which a program may only change
// while it runs alone: a change while other threads read the environment is a data race.

namespace {

class MediaRole : public ExecutableTest
{
protected:
    /// The probe's lines for a run of the executable with `arguments`.
    QStringList settingsOfTheRole(const QStringList& arguments)
    {
        const QString log = folder.filePath(QStringLiteral("environment.log"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("PULSE_PROP_media.role"));
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(ENVIRONMENT_PROBE));
        environment.insert(QStringLiteral("WENDLEBROOK_ENVIRONMENT_PROBE"), log);
        // The probe comes before the sanitizers' runtime, which would otherwise refuse to start.
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) +
                               QStringLiteral(":verify_asan_link_order=0"));
        // No sound server: the tone gives up at once, after preparing its sound.
        environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent"));
        QProcess run;
        run.setProcessEnvironment(environment);
        run.start(program(), arguments);
        EXPECT_TRUE(run.waitForFinished(60000));
        QFile file(log);
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
};

TEST_F(MediaRole, IsSetOnceBeforeTheApplicationOrAnyOtherThreadStarts)
{
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("--tone"), QStringLiteral("440"), QStringLiteral("--seconds"),
                      QStringLiteral("0.1")},
          QStringList{QStringLiteral("--list"), QStringLiteral("--demo"),
                      QStringLiteral("--data-dir"), dataDir, QStringLiteral("--seconds"),
                      QStringLiteral("0.1")}}) {
        EXPECT_EQ(settingsOfTheRole(arguments),
                  QStringList{QStringLiteral("threads=1 application=0")})
            << qPrintable(arguments.join(QLatin1Char(' ')));
        QFile::remove(folder.filePath(QStringLiteral("environment.log")));
    }
}

} // namespace
