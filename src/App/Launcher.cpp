// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Launcher.h"

#include "Models/Localizable.h"
#include "Platform/Linux/MediaRole.h"
#include "Session.h"
#include "WindowProgram.h"

#include <cstdio>
#include <memory>

#include <QCoreApplication>

namespace Launcher {

namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    return 1;
}

} // namespace

void setIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("Wendlebrook"));
    QCoreApplication::setApplicationVersion(QStringLiteral(WENDLEBROOK_VERSION));
}

CommandLine readCommandLine(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    return CommandLine::parse(arguments);
}

int reportExit(int argc, char* argv[])
{
    // The command line is read before any application exists, so that nothing starts for a
    // mistake; its texts are looked up once there is one, read again in the user's language.
    int applicationArgc = argc;
    const QCoreApplication app(applicationArgc, argv);
    Localizable::install();
    const CommandLine commandLine = readCommandLine(argc, argv);
    std::FILE* stream = *commandLine.exitCode == 0 ? stdout : stderr;
    std::fputs(qPrintable(commandLine.message), stream);
    return *commandLine.exitCode;
}

int runWindowless(const LaunchOptions& options, int argc, char* argv[])
{
    const QCoreApplication app(argc, argv);
    Localizable::install();
    QString error;
    const std::unique_ptr<Session> session = Session::start(options, {}, &error);
    if (!session) {
        return fail(error);
    }
    return session->exec();
}

int run(int argc, char* argv[])
{
    // Before any thread starts: the environment is not safe to change once others may read it.
    // The window program inherits the role.
    MediaRole::set();
    setIdentity();
    // Read now, while the file is the one running: a package upgrade may replace it later.
    WindowProgram::thisExecutable();

    // Read before any display is opened, so --help and --version work on a bare terminal.
    const CommandLine commandLine = readCommandLine(argc, argv);
    if (commandLine.exitCode) {
        return reportExit(argc, argv);
    }
    const LaunchOptions& options = commandLine.options;
    if (!options.toneHz && (options.list || options.background)) {
        return runWindowless(options, argc, argv);
    }

    // Handed over before anything starts, with this program's arguments as they came.
    const QString window = WindowProgram::besideLauncher(WindowProgram::thisExecutable());
    const QString reason = WindowProgram::handOver(window, argv);
    const QCoreApplication app(argc, argv);
    Localizable::install();
    return fail(Localizable::text("launch.cannotStartWindow").arg(window, reason));
}

} // namespace Launcher
