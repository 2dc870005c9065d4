#include "Application.h"

#include "AppAddresses.h"
#include "AppDelegate.h"
#include "AppPaths.h"
#include "BaseUi/ResourceImageProvider.h"
#include "CommandLine.h"
#include "Models/Localizable.h"
#include "Platform/Linux/DesktopMailComposer.h"
#include "Platform/Linux/DesktopUrlOpener.h"
#include "Platform/Linux/HttpRemoteConfig.h"
#include "Platform/Linux/IniSettingsStore.h"
#include "Platform/Linux/LinuxSystemInfo.h"
#include "Platform/Linux/PulseAudioSession.h"
#include "Platform/Linux/QtScheduler.h"

#include <cstdio>

#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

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

void setUpEngine(QQmlEngine& engine)
{
    // Qt 6.4 does not yet look for modules in the resources by itself.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.addImageProvider(QString::fromLatin1(ResourceImageProvider::providerId),
                            new ResourceImageProvider);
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

    const AppAddresses addresses = AppAddresses::fromSettings(settings);
    QtScheduler scheduler;
    QNetworkAccessManager network;
    HttpRemoteConfig remoteConfig(network, scheduler, {addresses.remoteConfig});
    DesktopUrlOpener urlOpener;
    DesktopMailComposer mailComposer;
    LinuxSystemInfo system;
    PulseAudioSession audioSession;
    NotificationCenter notificationCenter;
    AppDelegate appDelegate({settings,
                             scheduler,
                             urlOpener,
                             mailComposer,
                             remoteConfig,
                             system,
                             audioSession,
                             notificationCenter,
                             addresses,
                             {}});
    appDelegate.didFinishLaunching();

    QQmlApplicationEngine engine;
    setUpEngine(engine);
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app,
        [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.setInitialProperties(
        {{QStringLiteral("appDelegate"), QVariant::fromValue(&appDelegate)}});
    engine.load(mainWindowUrl());
    if (auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0))) {
        appDelegate.attachWindow(*window);
    }
    return QGuiApplication::exec();
}

} // namespace Application
