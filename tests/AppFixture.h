// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "App/AppDelegate.h"
#include "Flows/Loading/LoadingViewController.h"
#include "Flows/Map/MapServices.h"
#include "Managers/AppSettings.h"
#include "Managers/DevicePipeline.h"
#include "Platform/NotificationCenter.h"
#include "Platform/Simulated/CannedGeocoder.h"
#include "Platform/Simulated/FixedSystemInfo.h"
#include "Platform/Simulated/InMemoryAudioFilePlayer.h"
#include "Platform/Simulated/InMemoryAudioOutputUnit.h"
#include "Platform/Simulated/InMemoryAudioSession.h"
#include "Platform/Simulated/InMemoryMailComposer.h"
#include "Platform/Simulated/InMemoryNotificationCenter.h"
#include "Platform/Simulated/InMemoryRemoteConfig.h"
#include "Platform/Simulated/InMemorySettingsStore.h"
#include "Platform/Simulated/RecordingShareSheet.h"
#include "Platform/Simulated/RecordingUrlOpener.h"
#include "Platform/Simulated/SimulatedWorld.h"
#include "Platform/Simulated/VirtualTime.h"

#include <functional>
#include <memory>

#include <QTemporaryDir>

/// The application on simulated services, in virtual time: the simulated radio and positions of
/// `world`, and a database of saved devices in a temporary folder.
struct AppFixture
{
    /// Where shares go: kept by `shareSheet`, or shown on the application's own in-app sheet.
    enum class Sheet { recording, inApp };

    explicit AppFixture(Sheet sheet = Sheet::recording)
    {
        AppAddresses addresses = AppAddresses::fromSettings(settings);
        addresses.reviewPage = QUrl(QStringLiteral("appstream://example.wendlebrook.wendlebrook"));
        delegate = std::make_unique<AppDelegate>(AppDelegate::Platform{
            settings, time, urlOpener, mailComposer, remoteConfig, system, audioSession,
            audioPlayers, notificationCenter, addresses, devices, audioUnits, &map,
            sheet == Sheet::recording ? &shareSheet : nullptr});
    }

    /// Launches and lets the five seconds of the loading screen pass.
    void launchAndWaitForLoading()
    {
        delegate->launch();
        time.advance(LoadingViewController::delay);
    }

    Navigation& navigation() { return *delegate->navigation(); }
    NavigationStack& rootStack() { return *navigation().rootStack(); }

    template <typename Controller>
    Controller* top()
    {
        return qobject_cast<Controller*>(rootStack().topController());
    }

    /// The settings file, as a test writes it.
    InMemorySettingsStore defaults;
    AppSettings settings{defaults};
    VirtualTime time;
    RecordingUrlOpener urlOpener;
    InMemoryMailComposer mailComposer;
    InMemoryRemoteConfig remoteConfig{time};
    FixedSystemInfo system;
    InMemoryAudioSession audioSession;
    InMemoryAudioFilePlayerFactory audioPlayers{audioSession};
    InMemoryAudioOutputUnitFactory audioUnits{audioSession};
    InMemoryNotificationCenter notificationCenter{time};
    QTemporaryDir dataFolder;
    SimulatedWorld world{time};
    /// The radio the scanner is made with, when it should not be the simulated one; set before
    /// the scanner is first asked for.
    std::function<std::unique_ptr<CentralManager>()> makeRadio;
    DevicePipeline devices{{
        .scheduler = time,
        .clock = time,
        .settings = settings,
        .store = DeviceDatabase(dataFolder.filePath(QStringLiteral("Wendlebrook.sqlite"))),
        .radio = {.makeCentralManager =
                      [this] { return makeRadio ? makeRadio() : world.makeCentralManager(); },
                  .makePositions = [this] { return world.makeLocationManager(); }},
        .notificationCenter = &notificationCenter,
    }};
    CannedGeocoder geocoder{time};
    RecordingShareSheet shareSheet;
    /// Without tiles unless a test gives some.
    MapServices map{geocoder, nullptr, QUrl(QStringLiteral("https://maps.example.com"))};
    std::unique_ptr<AppDelegate> delegate;
};
