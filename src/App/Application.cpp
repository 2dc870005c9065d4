#include "Application.h"

#include "AppAddresses.h"
#include "AppDelegate.h"
#include "AppPaths.h"
#include "BackgroundWatcher.h"
#include "BaseUi/ResourceImageProvider.h"
#include "CommandLine.h"
#include "DeviceListPrinter.h"
#include "Managers/BluetoothManager.h"
#include "Managers/CoreDataManager.h"
#include "Managers/DeviceManager.h"
#include "Managers/ManagerServices.h"
#include "Models/Localizable.h"
#include "PermissionAlertsOverNavigation.h"
#include "Platform/Linux/DesktopMailComposer.h"
#include "Platform/Linux/DesktopUrlOpener.h"
#include "Platform/Linux/FreedesktopNotificationCenter.h"
#include "Platform/Linux/HttpRemoteConfig.h"
#include "Platform/Linux/IniSettingsStore.h"
#include "Platform/Linux/LinuxSystemInfo.h"
#include "Platform/Linux/PulseAudioSession.h"
#include "Platform/Linux/QtScheduler.h"
#include "Platform/Linux/SystemClock.h"
#include "Platform/Linux/TerminationSignals.h"
#include "RealPlatform.h"
#include "Simulation.h"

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
    const LaunchOptions& options = commandLine.options;

    // The terminal view and the watcher need no display.
    const std::unique_ptr<QCoreApplication> app =
        options.list || options.background ? std::make_unique<QCoreApplication>(argc, argv)
                                           : std::make_unique<QGuiApplication>(argc, argv);
    Localizable::install();
    if (auto* gui = qobject_cast<QGuiApplication*>(app.get())) {
        gui->setWindowIcon(QIcon(QStringLiteral(":/images/AppIcon/wendlebrook.svg")));
    }

    QtScheduler scheduler;
    SystemClock clock;

    // A scenario or a track is read whole before anything starts, so a faulty one changes nothing.
    ManagerServices services;
    services.scheduler = &scheduler;
    services.clock = &clock;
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
        services.makeCentralManager = [&world] { return world.makeCentralManager(); };
        services.makeLocationManager = [&world] { return world.makeLocationManager(); };
    } else if (QString error; !RealPlatform::install(services, options.nmeaPath, &error)) {
        return fail(error);
    }

    const AppPaths paths(options.dataDir, options.demo);
    if (!paths.ensureFolders()) {
        return fail(QStringLiteral("Cannot create the data folder %1").arg(paths.dataFolder()));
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
    CoreDataManager::setDatabasePath(paths.databasePath());
    IniSettingsStore settings(paths.settingsPath());

    services.settings = &settings;
    if (simulation && newDataFolder) {
        simulation->seed(settings);
    }

    // What the window needs; cheap to make, so made in every mode, and used only by the window.
    const AppAddresses addresses = AppAddresses::fromSettings(settings);
    QNetworkAccessManager network;
    HttpRemoteConfig remoteConfig(network, scheduler, {addresses.remoteConfig});
    DesktopUrlOpener urlOpener;
    DesktopMailComposer mailComposer;
    LinuxSystemInfo system;
    PulseAudioSession audioSession;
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
        services.notificationCenter = notificationCenter.get();
    }
    // A left-behind notification is marked as sent before it is shown: stopping in between
    // would lose it for good.
    const auto quitWhenSettled = [&notificationCenter] {
        if (notificationCenter) {
            notificationCenter->whenSettled([] { QCoreApplication::quit(); });
        } else {
            QCoreApplication::quit();
        }
    };
    // Quitting on these also lets the positions still waiting to be written reach the store.
    const TerminationSignals terminationSignals(quitWhenSettled);
    std::unique_ptr<AppDelegate> appDelegate;
    std::unique_ptr<PermissionAlertsOverNavigation> permissionAlerts;
    std::unique_ptr<QQmlApplicationEngine> engine;
    std::unique_ptr<DeviceListPrinter> printer;
    if (options.list) {
        ManagerServices::install(services);
        printer = std::make_unique<DeviceListPrinter>(
            DeviceManager::shared().allDevices, scheduler, clock, settings,
            options.json ? DeviceListPrinter::Format::json : DeviceListPrinter::Format::text,
            stdout);
    } else if (watcher) {
        ManagerServices::install(services);
        watcher->start(*notificationCenter);
    } else {
        appDelegate = std::make_unique<AppDelegate>(AppDelegate::Platform{
            settings, scheduler, urlOpener, mailComposer, remoteConfig, system, audioSession,
            *notificationCenter, addresses, [] { BluetoothManager::shared().clearPeripherals(); }});
        permissionAlerts = std::make_unique<PermissionAlertsOverNavigation>(
            appDelegate->alertManager(), *appDelegate->navigation());
        services.alerts = permissionAlerts.get();
        ManagerServices::install(services);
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
            appDelegate->attachWindow(*window);
        }
        shownDelegate = appDelegate.get();
    }

    if (simulation) {
        if (options.exitWhenScenarioEnds) {
            // Queued behind the last event's own work, so its list is still printed.
            simulation->player().onFinished = [&scheduler, quitWhenSettled] {
                scheduler.post(quitWhenSettled);
            };
        }
        simulation->player().start();
    }
    if (options.seconds) {
        scheduler.postAfter(std::chrono::milliseconds(qint64(*options.seconds * 1000)),
                            quitWhenSettled);
    }

    const int status = QCoreApplication::exec();
    if (printer) {
        printer->flush();
    }
    if (DeviceManager* deviceManager = DeviceManager::existingShared()) {
        deviceManager->writePendingPositions();
    }
    return status;
}

} // namespace Application
