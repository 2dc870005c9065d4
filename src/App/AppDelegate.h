// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AppAddresses.h"
#include "BaseUi/InAppShareSheet.h"
#include "BaseUi/Navigation.h"
#include "BaseUi/WindowFit.h"
#include "ExposureWatch.h"
#include "Flows/AppServices.h"
#include "Managers/AlertManager.h"
#include "Managers/MailManager.h"
#include "Managers/RemoteSettingsManager.h"
#include "PermissionAlertsOverNavigation.h"
#include "Platform/NotificationCenter.h"

#include <functional>
#include <memory>
#include <optional>

#include <QObject>
#include <QUuid>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

class AppSettings;
class AudioFilePlayerFactory;
class AudioOutputUnitFactory;
class AudioSession;
class DevicePipeline;
class MailComposer;
class RemoteConfig;
class Scheduler;
class SystemInfo;
class UrlOpener;

/// Starts the application and answers the system for it while it runs: the launch sequence,
/// the audio output at every activation, the scanner's list emptied in the background, and the
/// user's answers to notifications.
class AppDelegate : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by main().")
    Q_PROPERTY(Navigation* navigation READ navigation CONSTANT)
    Q_PROPERTY(bool fillsScreen READ fillsScreen NOTIFY windowFitChanged)
    Q_PROPERTY(QSizeF contentSize READ contentSize NOTIFY windowFitChanged)

public:
    /// Where the application stands with the user: in front and focused, in front but not
    /// focused (a system overlay, another window clicked), or out of sight.
    enum class LifecycleState { inactive, active, background };

    /// Out of sight is a hidden, minimised or unmapped (not exposed) window, or an application
    /// that the system has hidden or suspended; a mere loss of focus is not.
    static LifecycleState lifecycleState(Qt::ApplicationState application,
                                         QWindow::Visibility window, bool exposed);

    struct Platform
    {
        AppSettings& settings;
        Scheduler& scheduler;
        UrlOpener& urlOpener;
        MailComposer& mailComposer;
        RemoteConfig& remoteConfig;
        const SystemInfo& system;
        AudioSession& audioSession;
        AudioFilePlayerFactory& audioPlayers;
        NotificationCenter& notificationCenter;
        AppAddresses addresses;
        DevicePipeline& devices;
        AudioOutputUnitFactory& audioUnits;
        MapServices* map = nullptr;
        /// None: the in-app share sheet, over the application's screens.
        ShareSheet* shareSheet = nullptr;
    };

    explicit AppDelegate(Platform platform, QObject* parent = nullptr);
    ~AppDelegate() override;

    /// The launch sequence, which also tells the user when the saved devices cannot be opened;
    /// runs once.
    void launch();
    void applicationDidBecomeActive();
    void applicationDidEnterBackground();

    /// A tap on a left-behind notification shows its device on the map; its actions are done.
    void didReceiveNotificationResponse(const NotificationResponse& response);
    /// Shows the map tab with the saved device `device` chosen, over whatever shows, once the
    /// tab bar is there (after the loading screen and the onboarding). A device that is not saved
    /// changes nothing.
    void showDeviceOnMap(const QUuid& device);

    /// Moves to `state`, telling the application when it became active or went to the
    /// background.
    void setLifecycleState(LifecycleState state);
    LifecycleState currentLifecycleState() const { return m_lifecycleState; }

    /// Fits `window` to its screen and follows it and the application in and out of sight.
    void attachWindow(QWindow& window);
    bool fillsScreen() const { return m_fit.fillsScreen; }
    QSizeF contentSize() const { return m_fit.contentSize; }

    Navigation* navigation() { return &m_navigation; }
    AlertManager& alertManager() { return m_alertManager; }
    MailManager& mailManager() { return m_mailManager; }
    AppServices& services() { return m_services; }

signals:
    void windowFitChanged();

private:
    void applyNavigationBarStyle();
    /// Shows the device `showDeviceOnMap` asked for, if the tab bar is there yet.
    void showDeviceWhenTabsAreThere();

    Platform m_platform;
    Navigation m_navigation;
    MailManager m_mailManager;
    AlertManager m_alertManager;
    RemoteSettingsManager m_remoteSettingsManager;
    InAppShareSheet m_inAppShareSheet;
    AppServices m_services;
    PermissionAlertsOverNavigation m_permissionAlerts{m_alertManager, m_navigation};
    LifecycleState m_lifecycleState = LifecycleState::inactive;
    std::unique_ptr<ExposureWatch> m_exposure;
    WindowFit m_fit{WindowFit::designSize.toSize(), false, WindowFit::designSize};
    bool m_launched = false;
    std::optional<QUuid> m_deviceToShow;
};
