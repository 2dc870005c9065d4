#include "Application.h"

#include "AppAddresses.h"
#include "AppDelegate.h"
#include "AppPaths.h"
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
#include "Platform/Linux/HttpRemoteConfig.h"
#include "Platform/Linux/IniSettingsStore.h"
#include "Platform/Linux/LinuxSystemInfo.h"
#include "Platform/Linux/PulseAudioSession.h"
#include "Platform/Linux/QtScheduler.h"
#include "Platform/Linux/SystemClock.h"
#include "Platform/Linux/UnavailableNotificationCenter.h"
#include "RealPlatform.h"
#include "Simulation.h"

#include <cstdio>
#include <memory>

#include <QFileInfo>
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

    // The terminal view needs no display.
    const std::unique_ptr<QCoreApplication> app =
        options.list ? std::make_unique<QCoreApplication>(argc, argv)
                     : std::make_unique<QGuiApplication>(argc, argv);
    Localizable::install();

    QtScheduler scheduler;
    SystemClock clock;

    // A scenario is read whole before anything starts, so a faulty one changes nothing.
    std::unique_ptr<Simulation> simulation;
    if (options.simulated()) {
        QString error;
        simulation =
            Simulation::load(options.demo ? Simulation::demoScenarioPath() : options.scenarioPath,
                             scheduler, &error);
        if (!simulation) {
            return fail(error);
        }
    }

    const AppPaths paths(options.dataDir, options.demo);
    if (!paths.ensureFolders()) {
        return fail(QStringLiteral("Cannot create the data folder %1").arg(paths.dataFolder()));
    }
    const bool newDataFolder = !QFileInfo::exists(paths.databasePath());
    CoreDataManager::setDatabasePath(paths.databasePath());
    IniSettingsStore settings(paths.settingsPath());

    ManagerServices services;
    services.scheduler = &scheduler;
    services.clock = &clock;
    services.settings = &settings;
    if (simulation) {
        SimulatedWorld& world = simulation->world();
        services.makeCentralManager = [&world] { return world.makeCentralManager(); };
        services.makeLocationManager = [&world] { return world.makeLocationManager(); };
        if (newDataFolder) {
            simulation->seed(settings);
        }
    } else if (QString error; !RealPlatform::install(services, options.nmeaPath, &error)) {
        return fail(error);
    }

    // The window and what it needs; the terminal view has none of it.
    const AppAddresses addresses = AppAddresses::fromSettings(settings);
    QNetworkAccessManager network;
    HttpRemoteConfig remoteConfig(network, scheduler, {addresses.remoteConfig});
    DesktopUrlOpener urlOpener;
    DesktopMailComposer mailComposer;
    LinuxSystemInfo system;
    PulseAudioSession audioSession;
    UnavailableNotificationCenter notificationCenter;
    services.notificationCenter = &notificationCenter;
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
    } else {
        appDelegate = std::make_unique<AppDelegate>(AppDelegate::Platform{
            settings, scheduler, urlOpener, mailComposer, remoteConfig, system, audioSession,
            notificationCenter, addresses, [] { BluetoothManager::shared().clearPeripherals(); }});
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
        if (auto* window = qobject_cast<QQuickWindow*>(engine->rootObjects().value(0))) {
            appDelegate->attachWindow(*window);
        }
    }

    if (simulation) {
        if (options.exitWhenScenarioEnds) {
            // Queued behind the last event's own work, so its list is still printed.
            simulation->player().onFinished = [&scheduler] {
                scheduler.post([] { QCoreApplication::quit(); });
            };
        }
        simulation->player().start();
    }
    if (options.seconds) {
        scheduler.postAfter(std::chrono::milliseconds(qint64(*options.seconds * 1000)),
                            [] { QCoreApplication::quit(); });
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
