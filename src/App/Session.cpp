// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Session.h"

#include "BackgroundWatcher.h"
#include "DeviceListPrinter.h"
#include "FindSignalPrinter.h"
#include "Managers/AppSettings.h"
#include "Managers/DeviceManager.h"
#include "Managers/DevicePipeline.h"
#include "Models/Localizable.h"
#include "Platform/Linux/FreedesktopNotificationCenter.h"
#include "Platform/Linux/IniSettingsStore.h"
#include "Platform/Linux/LogindSleep.h"
#include "Platform/Linux/TerminationSignals.h"
#include "RealPlatform.h"
#include "Simulation.h"
#include "WindowProgram.h"

#include <cstdio>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QFileInfo>
#include <QProcess>

std::unique_ptr<Session> Session::start(const LaunchOptions& options, Window window, QString* error)
{
    std::unique_ptr<Session> session(new Session(options));
    if (std::optional<QString> failure = session->prepare(std::move(window))) {
        *error = std::move(*failure);
        return nullptr;
    }
    return session;
}

Session::Session(const LaunchOptions& options)
    : m_options(options)
    , m_paths(options.dataDir, options.demo)
{}

Session::~Session() = default;

NotificationCenter* Session::notifications() const
{
    return m_notificationCenter.get();
}

std::optional<QString> Session::prepare(Window window)
{
    const bool windowless = m_options.list || m_options.background;

    // A scenario or a track is read whole before anything starts, so a faulty one changes nothing.
    RadioAndPositions radio;
    if (m_options.simulated()) {
        QString error;
        m_simulation = Simulation::load(m_options.demo ? Simulation::demoScenarioPath()
                                                       : m_options.scenarioPath,
                                        m_scheduler, &error);
        if (!m_simulation) {
            return error;
        }
        SimulatedWorld& world = m_simulation->world();
        radio.makeCentralManager = [&world] { return world.makeCentralManager(); };
        radio.makePositions = [&world] { return world.makeLocationManager(); };
    } else {
        QString error;
        std::optional<RadioAndPositions> real =
            RealPlatform::radioAndPositions(m_options.nmeaPath, &error);
        if (!real) {
            return error;
        }
        radio = std::move(*real);
    }

    if (std::optional<QString> refusal = m_paths.preparePrivateFolders()) {
        return refusal;
    }
    if (m_options.background) {
        QString error;
        m_watcher = BackgroundWatcher::lock(m_paths.dataFolder(), &error);
        if (!m_watcher) {
            return error;
        }
    }
    const bool newDataFolder = !QFileInfo::exists(m_paths.databasePath());
    // Opened once, before anything uses it. Without it the windowless modes have nothing to do
    // and stop with the reason; the window says so and goes on without saved devices.
    const DeviceDatabase store(m_paths.databasePath());
    const std::optional<QString> storeError = store.open();
    if (storeError && windowless) {
        return Localizable::text("launch.cannotOpenStore").arg(m_paths.databasePath(), *storeError);
    }
    m_settings = std::make_unique<IniSettingsStore>(m_paths.settingsPath());
    m_appSettings = std::make_unique<AppSettings>(*m_settings);

    // The terminal view notifies nothing, so it does without the session bus.
    if (!m_options.list) {
        m_notificationCenter = std::make_unique<FreedesktopNotificationCenter>(
            QDBusConnection::sessionBus(), m_scheduler,
            FreedesktopNotificationCenter::Options{.isActive = std::move(window.isActive),
                                                   .bringForward = std::move(window.bringForward)});
    }

    m_devices = std::make_unique<DevicePipeline>(DevicePipeline::Ports{
        .scheduler = m_scheduler,
        .clock = m_clock,
        .settings = *m_appSettings,
        .store = store,
        .radio = std::move(radio),
        .notificationCenter = m_notificationCenter.get(),
    });
    if (m_simulation && newDataFolder && !storeError) {
        m_simulation->seed(*m_devices);
    }

    // Discovery stops and what waits is stored before the computer sleeps.
    m_systemSleep = std::make_unique<LogindSleep>(QDBusConnection::systemBus());
    DevicePipeline& devices = *m_devices;
    QObject::connect(m_systemSleep.get(), &LogindSleep::aboutToSleep,
                     [&devices] { devices.prepareForSleep(); });
    QObject::connect(m_systemSleep.get(), &LogindSleep::woke, [&devices] { devices.wake(); });

    // Quitting this way also lets the positions still waiting to be written reach the store.
    m_quit =
        std::make_unique<OrderlyQuit>(m_notificationCenter.get(), [] { QCoreApplication::quit(); });
    m_terminationSignals = std::make_unique<TerminationSignals>(*m_quit);

    if (m_options.list) {
        // The terminal shows live devices for as long as it runs, as a screen does.
        m_liveList = devices.scanSchedule().showLiveDevices();
    }
    if (m_options.findDevice) {
        m_findPrinter = std::make_unique<FindSignalPrinter>(
            devices.deviceManager(), *m_options.findDevice, m_scheduler,
            m_options.json ? FindSignalPrinter::Format::json : FindSignalPrinter::Format::text,
            stdout);
    } else if (m_options.list) {
        m_printer = std::make_unique<DeviceListPrinter>(
            m_clock, *m_appSettings,
            m_options.json ? DeviceListPrinter::Format::json : DeviceListPrinter::Format::text,
            stdout);
        m_printer->follow(devices.deviceManager());
    } else if (m_watcher) {
        // Apart from the watcher: the window lives on when the watcher stops, and the other way
        // round.
        m_watcher->start(
            devices, *m_notificationCenter,
            [options = m_options, launcher = WindowProgram::thisExecutable()](const QUuid& device) {
                if (!QProcess::startDetached(launcher, options.windowOnMap(device))) {
                    std::fprintf(
                        stderr, "%s\n",
                        qPrintable(Localizable::text("watcher.cannotShowMap").arg(launcher)));
                }
            });
    }
    return std::nullopt;
}

int Session::exec()
{
    if (m_simulation) {
        if (m_options.exitWhenScenarioEnds) {
            // Queued behind the last event's own work, so its list is still printed.
            ScenarioPlayer& player = m_simulation->player();
            QObject::connect(&player, &ScenarioPlayer::finished, &player,
                             [this] { m_scheduler.post(*m_quit); });
        }
        m_simulation->player().start();
    }
    if (m_options.seconds) {
        m_scheduler.postAfter(std::chrono::milliseconds(qint64(*m_options.seconds * 1000)),
                              *m_quit);
    }

    const int status = QCoreApplication::exec();
    // The last changes may still wait for their list: it is printed and its positions stored.
    m_devices->publishWaitingList();
    if (m_printer) {
        m_printer->flush();
    }
    m_devices->writePendingPositions();
    return status;
}
