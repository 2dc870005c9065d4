// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"

#include "AppAddresses.h"
#include "AppDelegate.h"
#include "AppPaths.h"
#include "BackgroundWatcher.h"
#include "BaseUi/ResourceImageProvider.h"
#include "Launcher.h"
#include "Managers/AppSettings.h"
#include "Managers/DevicePipeline.h"
#include "MapPlatform.h"
#include "Models/Localizable.h"
#include "Platform/Linux/DesktopMailComposer.h"
#include "Platform/Linux/DesktopUrlOpener.h"
#include "Platform/Linux/HttpRemoteConfig.h"
#include "Platform/Linux/LinuxSystemInfo.h"
#include "Platform/Linux/MediaRole.h"
#include "Platform/Linux/PulseAudioSession.h"
#include "Platform/Linux/QtAudioFilePlayer.h"
#include "Platform/Linux/QtAudioOutputUnit.h"
#include "ProgramArguments.h"
#include "Session.h"
#include "ToneTool.h"
#include "WindowInstance.h"
#include "WindowProgram.h"
#include "WindowRenderer.h"

#include <cstdio>
#include <memory>

#include <QGuiApplication>
#include <QIcon>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

namespace Application {

void setIdentity()
{
    Launcher::setIdentity();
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

namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    return 1;
}

} // namespace

int run(int argc, char* argv[], const WindowSetUp& windowSetUp)
{
    // Before any thread starts: the environment is not safe to change once others may read it.
    // Handed over by `wendlebrook`, the program has the role already.
    MediaRole::set();
    setIdentity();
    // Read now, while the file is the one running: a package upgrade may replace it later.
    WindowProgram::thisExecutable();

    const CommandLine commandLine = Launcher::readCommandLine(argc, argv);
    if (commandLine.exitCode) {
        return Launcher::reportExit(argc, argv);
    }
    const LaunchOptions& options = commandLine.options;

    // The tone needs neither a display nor the application's data.
    if (options.toneHz) {
        const QCoreApplication app(argc, argv);
        Localizable::install();
        if (!options.toneOutput.isEmpty()) {
            const QString error = ToneTool::writeWav(*options.toneHz, options.seconds.value_or(0),
                                                     options.toneOutput);
            return error.isEmpty() ? 0 : fail(error);
        }
        return ToneTool::play(*options.toneHz, options.seconds);
    }
    if (options.list || options.background) {
        return Launcher::runWindowless(options, argc, argv);
    }

    ProgramArguments applicationArguments(argc, argv);
    if (windowSetUp.prepare) {
        applicationArguments.append(windowSetUp.prepare());
    }
    const QGuiApplication app(applicationArguments.count(), applicationArguments.values());
    Localizable::install();

    // The folder is checked before anything is handed over: a socket in a folder that others
    // may write to could be anyone's.
    const AppPaths paths(options.dataDir, options.demo);
    if (std::optional<QString> refusal = paths.preparePrivateFolders()) {
        return fail(*refusal);
    }
    // A window already open on this data folder shows what was asked for; a second one would
    // run a second radio pipeline beside it.
    WindowInstance::Start start = WindowInstance::start(paths.dataFolder(), {options.mapDevice});
    if (std::holds_alternative<WindowInstance::HandedOver>(start)) {
        return 0;
    }
    if (std::holds_alternative<WindowInstance::Unanswered>(start)) {
        return fail(Localizable::text("launch.windowNotAnswering").arg(paths.dataFolder()));
    }
    if (const auto* cannot = std::get_if<WindowInstance::CannotLock>(&start)) {
        return fail(
            Localizable::text("launch.cannotLockWindow").arg(paths.dataFolder(), cannot->reason));
    }
    const std::unique_ptr<WindowInstance> instance =
        std::move(std::get<std::unique_ptr<WindowInstance>>(start));

    // Qt reads the direction from a text that id-based tables cannot carry: it follows the
    // language of the texts instead (Arabic: right to left).
    QGuiApplication::setLayoutDirection(Localizable::layoutDirection());
    WindowRenderer::choose();
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/images/AppIcon/wendlebrook.svg")));

    // Set once the window exists; the notification centre outlives both.
    const AppDelegate* shownDelegate = nullptr;
    QQuickWindow* window = nullptr;
    const auto bringForward = [&window] {
        if (window) {
            window->show();
            window->raise();
            window->requestActivate();
        }
    };
    QString error;
    const std::unique_ptr<Session> session =
        Session::start(options,
                       {.isActive =
                            [&shownDelegate] {
                                return shownDelegate && shownDelegate->currentLifecycleState() ==
                                                            AppDelegate::LifecycleState::active;
                            },
                        .bringForward = bringForward},
                       &error);
    if (!session) {
        return fail(error);
    }
    DevicePipeline& devices = session->devices();

    const AppAddresses addresses = AppAddresses::fromSettings(session->settings());
    addresses.sendWebContact();
    QNetworkAccessManager network;
    HttpRemoteConfig remoteConfig(network, session->scheduler(), {addresses.remoteConfig});
    DesktopUrlOpener urlOpener;
    DesktopMailComposer mailComposer;
    LinuxSystemInfo system;
    PulseAudioSession audioSession;
    QtAudioFilePlayerFactory audioPlayers(audioSession);
    QtAudioOutputUnitFactory audioUnits(audioSession);

    // A watcher on the same data folder notifies departures; the window's check would notify
    // each one a second time. The watcher is `wendlebrook`, beside this program.
    devices.setWatchedElsewhere(
        [folder = session->paths().dataFolder(),
         watcher = WindowProgram::launcherBeside(WindowProgram::thisExecutable())] {
            return BackgroundWatcher::isRunning(folder, watcher);
        });
    // The map's tiles are a file from outside or a cache on disk, opened by the window alone.
    MapPlatform map(network, session->scheduler(), addresses, options.tilesPath,
                    options.simulated());
    AppDelegate appDelegate(AppDelegate::Platform{
        session->settings(), session->scheduler(), urlOpener, mailComposer, remoteConfig, system,
        audioSession, audioPlayers, *session->notifications(), addresses, devices, audioUnits,
        &map.services()});
    appDelegate.launch();
    if (options.mapDevice) {
        appDelegate.showDeviceOnMap(*options.mapDevice);
    }

    QQmlApplicationEngine engine;
    setUpEngine(engine);
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app,
        [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.setInitialProperties(
        {{QStringLiteral("appDelegate"), QVariant::fromValue(&appDelegate)}});
    engine.load(mainWindowUrl());
    window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (window) {
        QGuiApplication::setQuitOnLastWindowClosed(false);
        session->quit().followWindow(*window);
        appDelegate.attachWindow(*window);
    }
    shownDelegate = &appDelegate;
    QObject::connect(instance.get(), &WindowInstance::requested, &appDelegate,
                     [&appDelegate, &bringForward](const WindowInstance::Request& request) {
                         if (request.mapDevice) {
                             appDelegate.showDeviceOnMap(*request.mapDevice);
                         }
                         bringForward();
                     });

    return session->exec();
}

} // namespace Application
