#include "Application.h"

#include "AppAddresses.h"
#include "AppDelegate.h"
#include "AppPaths.h"
#include "BackgroundWatcher.h"
#include "BaseUi/ResourceImageProvider.h"
#include "CommandLine.h"
#include "DeviceListPrinter.h"
#include "FindSignalPrinter.h"
#include "Managers/DeviceManager.h"
#include "Managers/DevicePipeline.h"
#include "MapPlatform.h"
#include "Models/Localizable.h"
#include "OrderlyQuit.h"
#include "Platform/Linux/DesktopMailComposer.h"
#include "Platform/Linux/DesktopUrlOpener.h"
#include "Platform/Linux/FreedesktopNotificationCenter.h"
#include "Platform/Linux/HttpRemoteConfig.h"
#include "Platform/Linux/IniSettingsStore.h"
#include "Platform/Linux/LinuxSystemInfo.h"
#include "Platform/Linux/LogindSleep.h"
#include "Platform/Linux/PulseAudioSession.h"
#include "Platform/Linux/QtAudioFilePlayer.h"
#include "Platform/Linux/QtAudioOutputUnit.h"
#include "Platform/Linux/QtScheduler.h"
#include "Platform/Linux/SystemClock.h"
#include "Platform/Linux/TerminationSignals.h"
#include "ProgramArguments.h"
#include "RealPlatform.h"
#include "Simulation.h"
#include "ToneTool.h"
#include "WindowRenderer.h"

#include <cstdio>
#include <memory>

#include <QDBusConnection>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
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
    PulseAudioSession::setMediaRole();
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
    const LaunchOptions& options = commandLine.options;

    // The tone needs neither a display nor the application's data.
    if (options.toneHz) {
        const QCoreApplication app(argc, argv);
        if (!options.toneOutput.isEmpty()) {
            const QString error = ToneTool::writeWav(*options.toneHz, options.seconds.value_or(0),
                                                     options.toneOutput);
            return error.isEmpty() ? 0 : fail(error);
        }
        return ToneTool::play(*options.toneHz, options.seconds);
    }

    ProgramArguments applicationArguments(argc, argv);
    // The terminal view and the watcher need no display.
    if (!options.list && !options.background) {
        if (windowSetUp.prepare) {
            applicationArguments.append(windowSetUp.prepare());
        }
    }
    const std::unique_ptr<QCoreApplication> app =
        options.list || options.background
            ? std::make_unique<QCoreApplication>(applicationArguments.count(),
                                                 applicationArguments.values())
            : std::make_unique<QGuiApplication>(applicationArguments.count(),
                                                applicationArguments.values());
    Localizable::install();
    if (auto* gui = qobject_cast<QGuiApplication*>(app.get())) {
        WindowRenderer::choose();
        gui->setWindowIcon(QIcon(QStringLiteral(":/images/AppIcon/wendlebrook.svg")));
    }

    QtScheduler scheduler;
    SystemClock clock;

    // A scenario or a track is read whole before anything starts, so a faulty one changes nothing.
    RadioAndPositions radio;
    std::unique_ptr<Simulation> simulation;
    if (options.simulated()) {
        QString error;
        simulation =
            Simulation::load(options.demo ? Simulation::demoScenarioPath() : options.scenarioPath,
                             scheduler, &error);
        if (!simulation) {
            return fail(error);
        }
        SimulatedWorld& world = simulation->world();
        radio.makeCentralManager = [&world] { return world.makeCentralManager(); };
        radio.makeLocationManager = [&world] { return world.makeLocationManager(); };
    } else {
        QString error;
        std::optional<RadioAndPositions> real =
            RealPlatform::radioAndPositions(options.nmeaPath, &error);
        if (!real) {
            return fail(error);
        }
        radio = std::move(*real);
    }

    const AppPaths paths(options.dataDir, options.demo);
    if (const std::optional<QString> refusal = paths.preparePrivateFolders()) {
        return fail(*refusal);
    }
    std::unique_ptr<BackgroundWatcher> watcher;
    if (options.background) {
        QString error;
        watcher = BackgroundWatcher::lock(paths.dataFolder(), &error);
        if (!watcher) {
            return fail(error);
        }
    }
    const bool newDataFolder = !QFileInfo::exists(paths.databasePath());
    // Opened once, before anything uses it. Without it the windowless modes have nothing to do
    // and stop with the reason; the window says so and goes on without saved devices.
    const DeviceDatabase store(paths.databasePath());
    const std::optional<QString> storeError = store.open();
    if (storeError && (options.list || options.background)) {
        return fail(QStringLiteral("Cannot open the saved devices at %1: %2")
                        .arg(paths.databasePath(), *storeError));
    }
    IniSettingsStore settings(paths.settingsPath());

    // What the window needs; cheap to make, so made in every mode, and used only by the window.
    const AppAddresses addresses = AppAddresses::fromSettings(settings);
    addresses.sendWebContact();
    QNetworkAccessManager network;
    HttpRemoteConfig remoteConfig(network, scheduler, {addresses.remoteConfig});
    // Not so the map: its tiles are a file from outside or a cache on disk, opened by the window
    // alone.
    std::unique_ptr<MapPlatform> map;
    DesktopUrlOpener urlOpener;
    DesktopMailComposer mailComposer;
    LinuxSystemInfo system;
    PulseAudioSession audioSession;
    QtAudioFilePlayerFactory audioPlayers(audioSession);
    QtAudioOutputUnitFactory audioUnits(audioSession);
    // Set once the window exists; the notification centre outlives both.
    const AppDelegate* shownDelegate = nullptr;
    QQuickWindow* window = nullptr;
    // The terminal view notifies nothing, so it does without the session bus.
    std::unique_ptr<FreedesktopNotificationCenter> notificationCenter;
    if (!options.list) {
        notificationCenter = std::make_unique<FreedesktopNotificationCenter>(
            QDBusConnection::sessionBus(), scheduler,
            FreedesktopNotificationCenter::Options{
                .isActive =
                    [&shownDelegate] {
                        return shownDelegate && shownDelegate->currentLifecycleState() ==
                                                    AppDelegate::LifecycleState::active;
                    },
                .bringForward =
                    [&window] {
                        if (window) {
                            window->show();
                            window->raise();
                            window->requestActivate();
                        }
                    }});
    }

    DevicePipeline devices({
        .scheduler = scheduler,
        .clock = clock,
        .settings = settings,
        .store = store,
        .radio = std::move(radio),
        .notificationCenter = notificationCenter.get(),
    });
    if (simulation && newDataFolder && !storeError) {
        simulation->seed(devices);
    }

    // Discovery stops and what waits is stored before the computer sleeps.
    const LogindSleep systemSleep(QDBusConnection::systemBus());
    QObject::connect(&systemSleep, &LogindSleep::aboutToSleep,
                     [&devices] { devices.prepareForSleep(); });
    QObject::connect(&systemSleep, &LogindSleep::woke, [&devices] { devices.wake(); });

    // Quitting this way also lets the positions still waiting to be written reach the store.
    const OrderlyQuit quit(notificationCenter.get(), [] { QCoreApplication::quit(); });
    const TerminationSignals terminationSignals(quit);
    std::unique_ptr<AppDelegate> appDelegate;
    std::unique_ptr<QQmlApplicationEngine> engine;
    std::unique_ptr<DeviceListPrinter> printer;
    std::optional<ScanSchedule::LiveView> liveList;
    if (options.list) {
        // The terminal shows live devices for as long as it runs, as a screen does.
        liveList = devices.scanSchedule().showLiveDevices();
    }
    std::unique_ptr<FindSignalPrinter> findPrinter;
    if (options.findDevice) {
        findPrinter = std::make_unique<FindSignalPrinter>(
            devices.deviceManager().advertisements, *options.findDevice, scheduler,
            options.json ? FindSignalPrinter::Format::json : FindSignalPrinter::Format::text,
            stdout);
    } else if (options.list) {
        printer = std::make_unique<DeviceListPrinter>(
            devices.deviceManager().allDevices, scheduler, clock, settings,
            options.json ? DeviceListPrinter::Format::json : DeviceListPrinter::Format::text,
            stdout);
    } else if (watcher) {
        watcher->start(devices, *notificationCenter);
    } else {
        // A watcher on the same data folder notifies departures; the window's check would
        // notify each one a second time.
        devices.setWatchedElsewhere(
            [folder = paths.dataFolder()] { return BackgroundWatcher::isRunning(folder); });
        map = std::make_unique<MapPlatform>(network, scheduler, addresses, options.tilesPath,
                                            options.simulated());
        appDelegate = std::make_unique<AppDelegate>(AppDelegate::Platform{
            settings, scheduler, urlOpener, mailComposer, remoteConfig, system, audioSession,
            audioPlayers, *notificationCenter, addresses, devices, audioUnits, &map->services()});
        appDelegate->didFinishLaunching();

        engine = std::make_unique<QQmlApplicationEngine>();
        setUpEngine(*engine);
        QObject::connect(
            engine.get(), &QQmlApplicationEngine::objectCreationFailed, app.get(),
            [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
        engine->setInitialProperties(
            {{QStringLiteral("appDelegate"), QVariant::fromValue(appDelegate.get())}});
        engine->load(mainWindowUrl());
        window = qobject_cast<QQuickWindow*>(engine->rootObjects().value(0));
        if (window) {
            QGuiApplication::setQuitOnLastWindowClosed(false);
            quit.followWindow(*window);
            appDelegate->attachWindow(*window);
        }
        shownDelegate = appDelegate.get();
    }

    if (simulation) {
        if (options.exitWhenScenarioEnds) {
            // Queued behind the last event's own work, so its list is still printed.
            simulation->player().onFinished = [&scheduler, quit] { scheduler.post(quit); };
        }
        simulation->player().start();
    }
    if (options.seconds) {
        scheduler.postAfter(std::chrono::milliseconds(qint64(*options.seconds * 1000)), quit);
    }

    const int status = QCoreApplication::exec();
    // The last changes may still wait for their list: it is printed and its positions stored.
    devices.publishWaitingList();
    if (printer) {
        printer->flush();
    }
    devices.writePendingPositions();
    return status;
}

} // namespace Application
