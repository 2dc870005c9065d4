// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QUrl>

class AlertManager;
class AppSettings;
class AudioFilePlayerFactory;
class AudioOutputUnitFactory;
class AudioSession;
class DevicePipeline;
class MailManager;
class Navigation;
struct MapServices;
class Scheduler;
class ShareSheet;
class UrlOpener;

/// The shared services that screens are made with. They live as long as the application.
struct AppServices
{
    AppSettings& settings;
    Scheduler& scheduler;
    Navigation& navigation;
    AlertManager& alerts;
    MailManager& mail;
    /// The scanner, the device manager, the saved devices (saved, forgotten and renamed through
    /// its `savedDevices()`) and the left-behind check.
    DevicePipeline& devices;
    /// The output that the application's sound goes to, the players of sound files on it, and
    /// the units that make sound as it plays (the speaker test's tone).
    AudioSession& audioSession;
    AudioFilePlayerFactory& audioPlayers;
    AudioOutputUnitFactory& audioUnits;
    /// The application is in front and focused.
    std::function<bool()> isInForeground;
    /// Hands a text and its link on to another application or person (the map's locations, the
    /// settings' invitation).
    ShareSheet& shareSheet;
    /// Hands addresses to the desktop's browser and mail program (links that leave a web page).
    UrlOpener& urlOpener;
    /// The pages and the store entry that the settings open and share.
    QUrl privacyPolicyAddress;
    QUrl termsOfUseAddress;
    QUrl storePageAddress;
    /// The map's tiles and geocoder; none shows no map.
    MapServices* map = nullptr;
};
