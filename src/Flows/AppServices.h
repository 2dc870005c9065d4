#pragma once

class AlertManager;
class MailManager;
class Navigation;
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
};
