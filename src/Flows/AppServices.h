#pragma once

#include <functional>

class AlertManager;
class AudioFilePlayerFactory;
class AudioSession;
class DevicePipeline;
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
    /// The scanner, the device manager, the saved devices and the left-behind check.
    DevicePipeline& devices;
    /// The audio output and the players of sound files on it.
    AudioSession& audio;
    AudioFilePlayerFactory& audioPlayers;
    /// The application is in front and focused.
    std::function<bool()> isInForeground;
};
