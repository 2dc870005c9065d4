// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppDelegate.h"

#include "BaseUi/Style.h"
#include "Flows/Loading/LoadingViewController.h"
#include "Flows/Map/MapsViewController.h"
#include "Flows/TabBar/AppTabBarController.h"
#include "Managers/DevicePipeline.h"
#include "Managers/DeviceRepository.h"
#include "Managers/LeftBehindResponses.h"
#include "Managers/NotificationManager.h"
#include "Platform/AudioSession.h"
#include "Platform/Logging.h"

#include <algorithm>

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

// Turns what the system reports about the application and its window into the behaviour of the
// screens, the scanner and the audio. Launching puts up the loading screen, opens the device store
// and listens for notification answers; attaching a window then derives a lifecycle state from
// each window or application change and passes real transitions to the scan schedule, the
// navigation and the audio session. A request to show a device waits in m_deviceToShow until the
// tab bar is on the root stack, so it may arrive before or after the tabs do.
AppDelegate::LifecycleState AppDelegate::lifecycleState(Qt::ApplicationState application,
                                                        QWindow::Visibility window, bool exposed)
{
    // One sign of being out of sight outweighs focus: an active application with a minimised
    // window is in the background, while an unfocused one whose window is visible and exposed is
    // inactive.
    if (application == Qt::ApplicationHidden || application == Qt::ApplicationSuspended ||
        window == QWindow::Hidden || window == QWindow::Minimized || !exposed) {
        return LifecycleState::background;
    }
    return application == Qt::ApplicationActive ? LifecycleState::active : LifecycleState::inactive;
}

// Members are built in the order the header declares them, not the order written here. m_platform
// must stay first: `platform` has been moved from, so the later initialisers read the member
// instead.
AppDelegate::AppDelegate(Platform platform, QObject* parent)
    : QObject(parent)
    , m_platform(std::move(platform))
    , m_mailManager(m_platform.mailComposer, m_platform.system, m_platform.addresses.supportMail)
    , m_alertManager(m_platform.urlOpener, m_platform.scheduler, m_mailManager,
                     m_platform.addresses.reviewPage)
    , m_remoteSettingsManager(m_platform.remoteConfig, m_platform.settings, m_platform.scheduler)
    , m_inAppShareSheet({m_navigation, m_platform.mailComposer, m_platform.urlOpener})
    , m_services{m_platform.settings,
                 m_platform.scheduler,
                 m_navigation,
                 m_alertManager,
                 m_mailManager,
                 m_platform.devices,
                 m_platform.audioSession,
                 m_platform.audioPlayers,
                 m_platform.audioUnits,
                 [this] { return m_lifecycleState == LifecycleState::active; },
                 m_platform.shareSheet ? *m_platform.shareSheet : m_inAppShareSheet,
                 m_platform.urlOpener,
                 m_platform.addresses.privacyPolicy,
                 m_platform.addresses.termsOfUse,
                 m_platform.addresses.storePage,
                 m_platform.map}
{
    // The scanner and the location services raise their alerts over whatever is on screen.
    m_platform.devices.setPermissionAlerts(&m_permissionAlerts);
}

// The pipeline is held by reference and may go on after this object, so it must drop its pointer
// to m_permissionAlerts before that member is destroyed.
AppDelegate::~AppDelegate()
{
    m_platform.devices.setPermissionAlerts(nullptr);
}

void AppDelegate::launch()
{
    // The flag is set and its old value tested in one step: a second call returns here, before it
    // can replace the root screen or connect the signals again, which would answer each
    // notification twice.
    if (std::exchange(m_launched, true)) {
        return;
    }
    m_navigation.setRootController(new LoadingViewController(m_services));
    // The tab bar comes after the loading screen, or the onboarding.
    connect(m_navigation.rootStack(), &NavigationStack::pushed, this,
            &AppDelegate::showDeviceWhenTabsAreThere);
    applyNavigationBarStyle();
    // Said at once, over whatever shows; the application goes on without saved devices.
    if (const std::optional<QString> error = m_platform.devices.openStore()) {
        m_alertManager.showStoreUnavailableAlert(m_navigation, m_platform.devices.storePath(),
                                                 *error);
    }
    m_remoteSettingsManager.fetch();
    connect(&m_platform.notificationCenter, &NotificationCenter::userResponded, this,
            &AppDelegate::didReceiveNotificationResponse);
}

void AppDelegate::applyNavigationBarStyle()
{
    NavigationBarAppearance appearance;
    appearance.backgroundColor = Style::backgroundColor();
    appearance.titleFont = Style::semibold(20);
    appearance.titleColor = Style::mainTextColor();
    appearance.tintColor = Style::white();
    appearance.hasShadow = false;
    m_navigation.setBarAppearance(appearance);
}

void AppDelegate::applicationDidBecomeActive()
{
    if (!m_platform.audioSession.prepareForPlayback()) {
        qCWarning(lcAudio, "Could not set up the audio output for playback");
    }
}

void AppDelegate::applicationDidEnterBackground()
{
    if (m_lifecycleState == LifecycleState::background) {
        m_platform.devices.clearScannedPeripherals();
    }
}

void AppDelegate::didReceiveNotificationResponse(const NotificationResponse& response)
{
    if (!response.isTap()) {
        LeftBehindResponses(m_platform.devices.leftBehindChecker()).respond(response);
        return;
    }
    // The notification centre has brought the window forward.
    if (const std::optional<QUuid> device = NotificationManager::deviceOf(response.identifier)) {
        showDeviceOnMap(*device);
    }
}

void AppDelegate::showDeviceOnMap(const QUuid& device)
{
    const QList<DevicePtr> saved = m_platform.devices.makeRepository()->fetchAll();
    if (std::none_of(saved.cbegin(), saved.cend(),
                     [&device](const DevicePtr& each) { return each->id == device; })) {
        return;
    }
    // Replaces a request still waiting, so the last device asked for wins.
    m_deviceToShow = device;
    // Tried at once, since with the tabs already up no further push may come to trigger it.
    showDeviceWhenTabsAreThere();
}

void AppDelegate::showDeviceWhenTabsAreThere()
{
    const NavigationStack* root = m_navigation.rootStack();
    if (!m_deviceToShow || !root) {
        return;
    }
    const QList<ViewController*> screens = root->controllers();
    const auto found = std::find_if(screens.cbegin(), screens.cend(), [](ViewController* screen) {
        return qobject_cast<AppTabBarController*>(screen) != nullptr;
    });
    if (found == screens.cend()) {
        return;
    }
    auto* tabs = qobject_cast<AppTabBarController*>(*found);
    // Taken out before the map is looked up, so the request is spent after one try and later
    // pushes do not bring the map back.
    const QUuid device = *std::exchange(m_deviceToShow, std::nullopt);
    auto* map = qobject_cast<MapsViewController*>(
        tabs->stack(AppTabBarController::map)->controllers().value(0));
    if (!map) {
        return;
    }
    // Whatever lies over the tabs would hide the map.
    while (!m_navigation.presentedControllers().isEmpty()) {
        // The loop relies on each call taking a controller off the list before it returns.
        m_navigation.dismiss(false);
    }
    map->showDevice(device);
    tabs->selectTab(AppTabBarController::map);
}

void AppDelegate::setLifecycleState(LifecycleState state)
{
    // Several signals can report one change, such as a minimised window's visibility and exposure;
    // only the first gets past this.
    if (state == m_lifecycleState) {
        return;
    }
    // Stored before anything is told, because applicationDidEnterBackground and the activity check
    // in m_services read it.
    m_lifecycleState = state;
    // Out of sight, nobody looks at live devices: the scanner goes to bursts.
    m_platform.devices.scanSchedule().setInSight(state != LifecycleState::background);
    m_navigation.setWindowShown(state != LifecycleState::background);
    if (state == LifecycleState::active) {
        applicationDidBecomeActive();
    } else if (state == LifecycleState::background) {
        applicationDidEnterBackground();
    }
}

void AppDelegate::attachWindow(QWindow& window)
{
    // Without a screen, m_fit keeps its default: the design size, not filling the screen.
    if (const QScreen* screen = window.screen()) {
        m_fit = WindowFit::forScreen(screen->availableGeometry().size());
        emit windowFitChanged();
    }
    window.reportContentOrientationChange(Qt::PortraitOrientation);
    if (m_fit.fillsScreen) {
        window.showFullScreen();
    } else {
        window.resize(m_fit.windowSize);
    }
    // Ignores the signals' arguments and reads all three inputs afresh, so it does not matter
    // which source called. The QPointer turns null when the window is destroyed, as application
    // signals can still arrive after that.
    const auto follow = [this, window = QPointer<QWindow>(&window)] {
        if (window) {
            setLifecycleState(lifecycleState(QGuiApplication::applicationState(),
                                             window->visibility(), window->isExposed()));
        }
    };
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, follow);
    connect(&window, &QWindow::visibilityChanged, this, follow);
    // An unmapped window keeps its visibility; only its exposure says that it is not drawn.
    m_exposure = std::make_unique<ExposureWatch>(window, follow);
    // The signals tell only of later changes, so the present state is read once here.
    follow();
}
