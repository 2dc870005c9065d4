#pragma once

class AlertManager;
class DevicePipeline;
class MailManager;
class Navigation;
struct MapServices;
class Scheduler;
class SettingsStore;

/// The shared services that screens are made with. They live as long as the application.
struct AppServices
{
    SettingsStore& defaults;
    Scheduler& scheduler;
    Navigation& navigation;
    AlertManager& alerts;
    MailManager& mail;
    /// The scanner, the device manager, the saved devices and the left-behind check.
    DevicePipeline& devices;
    /// The map's tiles, geocoder and sharing; none shows no map.
    MapServices* map = nullptr;
};
