// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DetailsViewController.h"

#include "BaseUi/BarButtonItem.h"
#include "BaseUi/Navigation.h"
#include "BaseUi/NavigationStack.h"
#include "Flows/AppServices.h"
#include "Managers/AppSettings.h"
#include "Managers/DeviceManager.h"
#include "Managers/DevicePipeline.h"
#include "Managers/LocationManager.h"
#include "Managers/SavedDevicesManager.h"
#include "Models/Localizable.h"
#include "Platform/Scheduler.h"

#include <QPointer>

// Turns the signal of one followed device into what the find screen shows and sounds. Device lists
// set the percentage and the circle, while each advertisement feeds the guide, whose smoothed
// signal goes to the beeper. Appearing starts live scanning and a repeating tick, and disappearing
// ends both. configure() has to come before the screen appears, since without a model no device is
// matched and no name is known. The shown flag, the visit counter and the covering screen decide
// between them whether ticks, beeps and animation may run.
DetailsViewController::DetailsViewController(AppServices& services, QObject* parent)
    : ViewController(parent)
    , m_services(services)
    , m_foundAlerts({services.settings, services.scheduler, services.alerts, services.navigation,
                     services.isInForeground})
    , m_detailsViewModel(services.devices.deviceManager())
    , m_locationManager(services.devices.makeLocationManager())
    , m_soundManager(services.audioSession, services.audioPlayers)
    , m_guide(new SignalGuide(
          [&scheduler = services.scheduler] {
              return std::chrono::duration<double>(scheduler.uptime()).count();
          },
          this))
    , m_beeper(services.audioUnits, services.scheduler)
    , m_beepsOn(services.settings.proximityBeeps())
{
    setHidesTabBar(true);
    m_favouritesButton = new BarButtonItem(
        ButtonStyle::Favourite, [this] { favouritesTapped(); }, this);
    setBarButtonItems(new BarButtonItem(
                          ButtonStyle::Back, [this] { backTapped(); }, this),
                      m_favouritesButton);
    connect(&services.navigation, &Navigation::windowShownChanged, this,
            &DetailsViewController::updateAnimation);
}

DetailsViewController::~DetailsViewController()
{
    // The view model is a member and outlives this body, so it is cut off here, before the members
    // that its calls would use are destroyed.
    m_detailsViewModel.delegate = nullptr;
}

QUrl DetailsViewController::viewUrl() const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Wendlebrook/Flows/Details/qml/DetailsView.qml"));
}

void DetailsViewController::configure(DetailsModel model)
{
    m_deviceModel = std::move(model);
    const DevicePtr& device = m_deviceModel->device;
    setTitle(device && device->name ? *device->name : QString());
    // With no device the id is empty, and the view model then passes nothing on.
    m_detailsViewModel.idSelectedDevice =
        device ? std::optional<QUuid>(device->id) : std::optional<QUuid>();
    setFavourite(m_deviceModel->isTracking);
}

QString DetailsViewController::adviceText() const
{
    return Localizable::text("details.move");
}

QString DetailsViewController::spokenSignal() const
{
    return Localizable::text("details.spokenSignal").arg(m_signal.text);
}

QString DetailsViewController::graphName()
{
    return Localizable::text("details.signalGraph");
}

QString DetailsViewController::foundTitle() const
{
    return Localizable::text("action.found");
}

QString DetailsViewController::beepsTitle() const
{
    return Localizable::text("details.beeps");
}

void DetailsViewController::viewDidLoad()
{
    // Listening starts when the view loads, which appear() does before viewWillAppear(), so lists
    // that arrive before then are not passed to the screen.
    m_detailsViewModel.delegate = this;
}

void DetailsViewController::viewWillAppear(bool /*animated*/)
{
    m_liveScan = m_services.devices.scanSchedule().showLiveDevices();
    m_locationManager->viewControllerToShow = this;
    m_locationManager->checkLocationAuthorization();
    // The device is followed from fresh discoveries.
    m_services.devices.clearScannedPeripherals();
    // Has to be set before updateAnimation(), which reads it.
    m_shown = true;
    updateAnimation();
    // A new number for this visit makes any tick still waiting from an earlier one stale, so that
    // only the chain started on the next line goes on.
    ++*m_visit;
    tickGuide();
    // Comes after tickGuide(), which has just given the beeper the current smoothed signal.
    m_beeper.setOn(m_beepsOn);
    // Without an advertised name there is no answer, and the sound button stays as it was.
    if (const std::optional<bool> offered = FindRules::offersFindSound(advertisedName())) {
        if (*offered != m_soundOffered) {
            m_soundOffered = *offered;
            emit soundOfferedChanged();
        }
    }
}

void DetailsViewController::viewWillDisappear(bool /*animated*/)
{
    setAnimationPlaying(false);
    stopFindSound();
    m_shown = false;
    // Ends the chain of ticks: the one already scheduled carries the old number and does nothing
    // when it fires.
    ++*m_visit;
    m_beeper.setOn(false);
}

void DetailsViewController::tickGuide()
{
    m_guide->tick();
    m_beeper.setSignal(m_guide->follower().smoothed());
    // Each tick schedules the next. The callback touches the screen only after the weak pointer
    // shows that the counter, and so the screen, still exists. If a tick was scheduled in visit 1
    // and the user leaves and returns within half a second, the counter is at 3 when it fires, so
    // it stops instead of running beside the new chain.
    m_services.scheduler.postAfter(guideTick,
                                   [this, visit = *m_visit, alive = std::weak_ptr<int>(m_visit)] {
                                       const auto current = alive.lock();
                                       if (current && *current == visit) {
                                           tickGuide();
                                       }
                                   });
}

void DetailsViewController::viewDidDisappear(bool /*animated*/)
{
    // Held until the screen has fully gone, and taken again at the next appearance.
    m_liveScan.reset();
}

void DetailsViewController::deviceDidUpdate(const Device& device)
{
    // An update without a reading keeps the last percentage on screen instead of dropping it to
    // zero.
    if (!device.rssi) {
        return;
    }
    const SignalLevel level = FindRules::signalLevel(*device.rssi);
    if (level != m_signal) {
        m_signal = level;
        emit signalChanged();
    }
}

void DetailsViewController::deviceDidAdvertise(int rssi)
{
    // The guide has to hear the reading first, as the beeper is given the smoothed value that
    // results, not the raw one.
    m_guide->hear(rssi);
    m_beeper.setSignal(m_guide->follower().smoothed());
}

void DetailsViewController::deviceDidRename(const QString& name)
{
    setTitle(name);
    setFavourite(true);
}

void DetailsViewController::favouritesTapped()
{
    if (!m_deviceModel || !m_deviceModel->device) {
        return;
    }
    m_locationManager->checkLocationAuthorization();
    // The store decides whether the tap saves or forgets, not the button: the device may have
    // been saved or forgotten elsewhere.
    if (m_services.devices.savedDevices().toggle(*m_deviceModel->device) !=
        SavedDevicesManager::Change::none) {
        setFavourite(!m_favourite);
    }
}

void DetailsViewController::foundTapped()
{
    m_foundAlerts.foundTapped();
    stopFindSound();
}

void DetailsViewController::soundTapped()
{
    setSoundOn(!m_soundOn);
    if (!m_soundOn) {
        stopFindSound();
        return;
    }
    // The alert can outlive the screen, so its action holds the screen weakly and does nothing
    // once it is destroyed.
    const QPointer self(this);
    m_services.navigation.presentAlert(Alert{
        Localizable::text("alert.highVolume"),
        Localizable::text("alert.highVolumeSubtext"),
        {
            AlertAction{Localizable::text("alert.ok"),
                        AlertAction::Style::normal,
                        {},
                        [self] {
                            if (self) {
                                self->m_soundManager.playFindSound(self->advertisedName(), true);
                            }
                        }},
            AlertAction{Localizable::text("alert.cancel"), AlertAction::Style::cancel, {}, {}},
        },
        0});
}

void DetailsViewController::infoTapped()
{
    auto* settings = new SettingsDetailsViewController(m_services);
    settings->deviceModelTest = m_deviceModel;
    settings->setupSections();
    settings->delegate.set(this);
    settings->isSelectedTrack = m_favourite;
    // Set before the settings are presented, so that their visibleChanged already finds them as
    // the covering screen and pauses the animation.
    m_covering = settings;
    connect(settings, &ViewController::visibleChanged, this,
            &DetailsViewController::updateAnimation);
    m_services.navigation.present(settings, true);
}

void DetailsViewController::beepsTapped()
{
    m_beepsOn = !m_beepsOn;
    m_services.settings.setProximityBeeps(m_beepsOn);
    emit beepsOnChanged();
    // The choice is saved in either case, but the beeper runs only while the screen is shown.
    m_beeper.setOn(m_beepsOn && m_shown);
}

void DetailsViewController::backTapped()
{
    // Only the top screen pops itself, so a tap or edge swipe that comes after it has left the top
    // takes no other screen away.
    if (NavigationStack* stack = navigationController(); stack && stack->topController() == this) {
        stack->pop(true);
    }
}

void DetailsViewController::leftEdgeSwipeEnded()
{
    backTapped();
}

void DetailsViewController::setFavourite(bool favourite)
{
    if (favourite != m_favourite) {
        m_favourite = favourite;
        m_favouritesButton->setSelected(favourite);
        emit favouriteChanged();
    }
}

void DetailsViewController::setSoundOn(bool on)
{
    if (on != m_soundOn) {
        m_soundOn = on;
        emit soundOnChanged();
    }
}

void DetailsViewController::setAnimationPlaying(bool playing)
{
    if (playing != m_animationPlaying) {
        m_animationPlaying = playing;
        emit animationPlayingChanged();
    }
}

void DetailsViewController::updateAnimation()
{
    // The pointer clears itself when the presented screen is destroyed, which then counts as not
    // covered.
    const bool covered = m_covering && m_covering->isVisible();
    setAnimationPlaying(m_shown && !covered && m_services.navigation.windowShown());
}

void DetailsViewController::stopFindSound()
{
    m_soundManager.playFindSound(std::nullopt, false);
}

std::optional<QString> DetailsViewController::advertisedName() const
{
    return m_deviceModel && m_deviceModel->device ? m_deviceModel->device->oldName : std::nullopt;
}
