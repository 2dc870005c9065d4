#pragma once

#include <functional>
#include <memory>

class CentralManager;
class NotificationCenter;
class Clock;
class PermissionAlerts;
class PlatformLocationManager;
class Scheduler;
class SettingsStore;

/// What the shared managers are made from: this process's ports and alert service. The
/// application installs it once at start, before the first shared manager is used; tests build
/// their managers directly instead.
struct ManagerServices
{
    Scheduler* scheduler = nullptr;
    Clock* clock = nullptr;
    SettingsStore* settings = nullptr;
    std::function<std::unique_ptr<CentralManager>()> makeCentralManager;
    std::function<std::unique_ptr<PlatformLocationManager>()> makeLocationManager;
    PermissionAlerts* alerts = nullptr;
    NotificationCenter* notificationCenter = nullptr;

    static void install(ManagerServices services);
    /// The installed services; stops the program when none were installed, which is a
    /// programming error.
    static ManagerServices& installed();
};
