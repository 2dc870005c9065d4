// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AppPaths.h"
#include "CommandLine.h"
#include "Managers/ScanSchedule.h"
#include "OrderlyQuit.h"
#include "Platform/Linux/QtScheduler.h"
#include "Platform/Linux/SystemClock.h"

#include <functional>
#include <memory>
#include <optional>

#include <QString>

class BackgroundWatcher;
class DeviceDatabase;
class DeviceListPrinter;
class DevicePipeline;
class FindSignalPrinter;
class FreedesktopNotificationCenter;
class AppSettings;
class IniSettingsStore;
class LogindSleep;
class NotificationCenter;
class Simulation;
class TerminationSignals;

/// One run of the application over the device pipeline, as every mode but the tone has it: the
/// radio and positions (real or simulated), the data folder, the saved devices, the settings, the
/// notifications, sleep and the ways to quit; and, for the terminal view and the watcher, what
/// they print and watch. The window adds its screens between `start` and `exec`. Needs a running
/// QCoreApplication.
class Session
{
public:
    /// How the window takes part in its notifications; empty in the windowless modes.
    struct Window
    {
        /// Whether the window is in front now.
        std::function<bool()> isActive;
        /// Brings the window forward after the user clicked a notification.
        std::function<void()> bringForward;
    };

    /// Reads the scenario or the track, prepares the data folder, takes the watcher's lock, opens
    /// the saved devices and makes the pipeline. None, with the reason in `error`, when the run
    /// cannot go on; then nothing has started.
    static std::unique_ptr<Session> start(const LaunchOptions& options, Window window,
                                          QString* error);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Scheduler& scheduler() { return m_scheduler; }
    Clock& clock() { return m_clock; }
    AppSettings& settings() { return *m_appSettings; }
    const AppPaths& paths() const { return m_paths; }
    DevicePipeline& devices() { return *m_devices; }
    /// None in the terminal view, which notifies nothing.
    NotificationCenter* notifications() const;
    const OrderlyQuit& quit() const { return *m_quit; }

    /// Plays the scenario, stops at the time limit, runs the event loop, and then prints and
    /// stores what still waits. Returns the exit status.
    int exec();

private:
    explicit Session(const LaunchOptions& options);
    std::optional<QString> prepare(Window window);

    LaunchOptions m_options;
    QtScheduler m_scheduler;
    SystemClock m_clock;
    std::unique_ptr<Simulation> m_simulation;
    AppPaths m_paths;
    std::unique_ptr<BackgroundWatcher> m_watcher;
    std::unique_ptr<IniSettingsStore> m_settings;
    std::unique_ptr<AppSettings> m_appSettings;
    std::unique_ptr<FreedesktopNotificationCenter> m_notificationCenter;
    std::unique_ptr<DevicePipeline> m_devices;
    std::unique_ptr<LogindSleep> m_systemSleep;
    std::unique_ptr<OrderlyQuit> m_quit;
    std::unique_ptr<TerminationSignals> m_terminationSignals;
    std::unique_ptr<DeviceListPrinter> m_printer;
    std::unique_ptr<FindSignalPrinter> m_findPrinter;
    std::optional<ScanSchedule::LiveView> m_liveList;
};
