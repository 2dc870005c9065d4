#pragma once

#include "App/AppDelegate.h"
#include "Flows/Loading/LoadingViewController.h"
#include "Platform/NotificationCenter.h"
#include "Platform/Simulated/FixedSystemInfo.h"
#include "Platform/Simulated/InMemoryAudioSession.h"
#include "Platform/Simulated/InMemoryMailComposer.h"
#include "Platform/Simulated/InMemoryNotificationCenter.h"
#include "Platform/Simulated/InMemoryRemoteConfig.h"
#include "Platform/Simulated/InMemorySettingsStore.h"
#include "Platform/Simulated/RecordingUrlOpener.h"
#include "Platform/Simulated/VirtualTime.h"

#include <memory>

/// The application on simulated services, in virtual time.
struct AppFixture
{
    AppFixture()
    {
        AppAddresses addresses = AppAddresses::fromSettings(defaults);
        addresses.reviewPage = QUrl(QStringLiteral("appstream://wendlebrook.desktop"));
        delegate = std::make_unique<AppDelegate>(AppDelegate::Platform{
            defaults, time, urlOpener, mailComposer, remoteConfig, system, audioSession,
            notificationCenter, addresses, [this] { ++scannerResets; }});
    }

    /// Launches and lets the five seconds of the loading screen pass.
    void launchAndWaitForLoading()
    {
        delegate->didFinishLaunching();
        time.advance(LoadingViewController::delay);
    }

    Navigation& navigation() { return *delegate->navigation(); }
    NavigationStack& rootStack() { return *navigation().rootStack(); }

    template <typename Controller>
    Controller* top()
    {
        return qobject_cast<Controller*>(rootStack().topController());
    }

    InMemorySettingsStore defaults;
    VirtualTime time;
    RecordingUrlOpener urlOpener;
    InMemoryMailComposer mailComposer;
    InMemoryRemoteConfig remoteConfig{time};
    FixedSystemInfo system;
    InMemoryAudioSession audioSession;
    InMemoryNotificationCenter notificationCenter{time};
    int scannerResets = 0;
    std::unique_ptr<AppDelegate> delegate;
};
