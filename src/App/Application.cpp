#include "Application.h"

#include "AppPaths.h"
#include "CommandLine.h"
#include "Models/Localizable.h"
#include "Platform/Linux/IniSettingsStore.h"

#include <cstdio>

#include <QGuiApplication>
#include <QQmlApplicationEngine>

namespace Application {

void setIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("Wendlebrook"));
    QCoreApplication::setApplicationVersion(QStringLiteral(WENDLEBROOK_VERSION));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Wendlebrook"));
    QGuiApplication::setDesktopFileName(QStringLiteral("wendlebrook"));
}

QUrl mainWindowUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Wendlebrook/App/qml/Main.qml"));
}

int run(int argc, char* argv[])
{
    setIdentity();

    // Read before any display is opened, so --help and --version work on a bare terminal.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    const CommandLine commandLine = CommandLine::parse(arguments);
    if (commandLine.exitCode) {
        std::FILE* stream = *commandLine.exitCode == 0 ? stdout : stderr;
        std::fputs(qPrintable(commandLine.message), stream);
        return *commandLine.exitCode;
    }

    QGuiApplication app(argc, argv);
    Localizable::install();

    const AppPaths paths(commandLine.options.dataDir);
    if (!paths.ensureFolders()) {
        std::fprintf(stderr, "Cannot create the data folder %s\n", qPrintable(paths.dataFolder()));
        return 1;
    }
    IniSettingsStore settings(paths.settingsPath());

    QQmlApplicationEngine engine;
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app,
        [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(mainWindowUrl());
    return QGuiApplication::exec();
}

} // namespace Application
