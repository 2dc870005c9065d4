#include "Application.h"

#include "AppPaths.h"
#include "CommandLine.h"
#include "DeviceListPrinter.h"
#include "Managers/CoreDataManager.h"
#include "Managers/DeviceManager.h"
#include "Managers/ManagerServices.h"
#include "Models/Localizable.h"
#include "Platform/Linux/IniSettingsStore.h"
#include "Platform/Linux/QtScheduler.h"
#include "Platform/Linux/SystemClock.h"
#include "RealPlatform.h"
#include "Simulation.h"

#include <cstdio>
#include <memory>

#include <QFileInfo>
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
    ManagerServices::install(services);

    std::unique_ptr<DeviceListPrinter> printer;
    std::unique_ptr<QQmlApplicationEngine> engine;
    if (options.list) {
        printer = std::make_unique<DeviceListPrinter>(
            DeviceManager::shared().allDevices, scheduler, clock, settings,
            options.json ? DeviceListPrinter::Format::json : DeviceListPrinter::Format::text,
            stdout);
    } else {
        engine = std::make_unique<QQmlApplicationEngine>();
        QObject::connect(
            engine.get(), &QQmlApplicationEngine::objectCreationFailed, app.get(),
            [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
        engine->load(mainWindowUrl());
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
