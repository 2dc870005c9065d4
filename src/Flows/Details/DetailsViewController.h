// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BaseUi/ViewController.h"
#include "DetailsViewModel.h"
#include "FindRules.h"
#include "Flows/SettingsDetails/SettingsDetailsViewController.h"
#include "Managers/FoundAlertPolicy.h"
#include "Managers/ScanSchedule.h"
#include "Models/DetailsModel.h"
#include "ProximityBeeper.h"
#include "SignalGuide.h"
#include "SoundManager.h"

#include <memory>
#include <optional>

#include <QPointer>
#include <QUrl>

struct AppServices;
class BarButtonItem;
class LocationManager;

/// The find screen: follows one device while the user walks about, its signal as a percentage in
/// a circle that grows with it. From here the device is saved or forgotten, made to ring, and
/// marked as found. Beside the percentage, which shows the latest list's signal, it follows every
/// advertisement: the smoothed signal, warmer or colder, a graph of the last minute and, when the
/// user wants them, beeps that come faster nearer the device.
class DetailsViewController : public ViewController,
                              public DetailsViewModelDelegate,
                              public SettingsDetailsViewControllerDelegate
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screens that open a device.")
    Q_PROPERTY(QString signalText READ signalText NOTIFY signalChanged)
    /// The percentage as a screen reader says it; it changes with the signal, and the reader
    /// hears the change.
    Q_PROPERTY(QString spokenSignal READ spokenSignal NOTIFY signalChanged)
    /// What the signal graph shows, for screen readers.
    Q_PROPERTY(QString graphName READ graphName CONSTANT)
    /// The circle's scale; the view animates each change over `circleAnimation`.
    Q_PROPERTY(double circleScale READ circleScale NOTIFY signalChanged)
    Q_PROPERTY(int circleAnimationMs READ circleAnimationMs CONSTANT)
    Q_PROPERTY(bool favourite READ isFavourite NOTIFY favouriteChanged)
    Q_PROPERTY(bool soundOffered READ isSoundOffered NOTIFY soundOfferedChanged)
    Q_PROPERTY(bool soundOn READ isSoundOn NOTIFY soundOnChanged)
    Q_PROPERTY(bool animationPlaying READ isAnimationPlaying NOTIFY animationPlayingChanged)
    Q_PROPERTY(QString adviceText READ adviceText CONSTANT)
    Q_PROPERTY(QString foundTitle READ foundTitle CONSTANT)
    Q_PROPERTY(SignalGuide* guide READ guide CONSTANT)
    /// The proximity beeps are wanted; remembered in the settings file.
    Q_PROPERTY(bool beepsOn READ isBeepsOn NOTIFY beepsOnChanged)
    Q_PROPERTY(QString beepsTitle READ beepsTitle CONSTANT)

public:
    static constexpr std::chrono::seconds circleAnimation{3};
    /// How often the guide looks at the time while the screen is shown: the graph moves on and a
    /// silent device is noticed even when nothing is heard.
    static constexpr std::chrono::milliseconds guideTick{500};

    explicit DetailsViewController(AppServices& services, QObject* parent = nullptr);
    ~DetailsViewController() override;

    QUrl viewUrl() const override;

    /// Follows the device of `model`: the title becomes its name and the favourites button shows
    /// whether it was saved. Called once, before the screen is shown.
    void configure(DetailsModel model);

    QString signalText() const { return m_signal.text; }
    QString spokenSignal() const;
    static QString graphName();
    double circleScale() const { return m_signal.circleScale; }
    static int circleAnimationMs()
    {
        return static_cast<int>(std::chrono::milliseconds(circleAnimation).count());
    }
    /// The favourites button is selected: as far as the screen knows, the device is saved.
    bool isFavourite() const { return m_favourite; }
    bool isSoundOffered() const { return m_soundOffered; }
    /// The sound button is selected.
    bool isSoundOn() const { return m_soundOn; }
    bool isAnimationPlaying() const { return m_animationPlaying; }
    QString adviceText() const;
    QString foundTitle() const;
    SignalGuide* guide() const { return m_guide; }
    bool isBeepsOn() const { return m_beepsOn; }
    QString beepsTitle() const;
    /// The beeps are sounding now.
    bool isBeeping() const { return m_beeper.isBeeping(); }

    void deviceDidUpdate(const Device& device) override;
    void deviceDidAdvertise(int rssi) override;
    /// After a rename in the device's settings: the new title, and the device is saved.
    void deviceDidRename(const QString& name) override;

    /// Saves the device, or forgets it when the store holds it, whatever the button showed; a
    /// store that cannot be written leaves the button as it was.
    Q_INVOKABLE void favouritesTapped();
    Q_INVOKABLE void foundTapped();
    Q_INVOKABLE void soundTapped();
    /// Opens the device's settings over the screen.
    Q_INVOKABLE void infoTapped();
    /// Turns the proximity beeps on or off, for this and later visits.
    Q_INVOKABLE void beepsTapped();
    Q_INVOKABLE void backTapped();
    /// The swipe from the screen's left edge has ended.
    Q_INVOKABLE void leftEdgeSwipeEnded();

signals:
    void signalChanged();
    void favouriteChanged();
    void soundOfferedChanged();
    void soundOnChanged();
    void animationPlayingChanged();
    void beepsOnChanged();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    void setFavourite(bool favourite);
    void setSoundOn(bool on);
    void setAnimationPlaying(bool playing);
    /// The animation plays only where it can be seen: on this screen, with no screen presented
    /// over it, in a window on screen.
    void updateAnimation();
    void stopFindSound();
    std::optional<QString> advertisedName() const;
    void tickGuide();

    AppServices& m_services;
    /// What "I found it!" brings up: a request for a rating, or the found alert.
    FoundAlertPolicy m_foundAlerts;
    DetailsViewModel m_detailsViewModel;
    std::optional<DetailsModel> m_deviceModel;
    const std::unique_ptr<LocationManager> m_locationManager;
    SoundManager m_soundManager;
    /// Scanning goes on without pause while the screen shows live devices.
    std::optional<ScanSchedule::LiveView> m_liveScan;
    BarButtonItem* m_favouritesButton = nullptr;
    SignalLevel m_signal{QStringLiteral("0%"), FindRules::initialCircleScale};
    bool m_favourite = false;
    bool m_soundOffered = true;
    bool m_soundOn = false;
    bool m_animationPlaying = true;
    SignalGuide* m_guide = nullptr;
    ProximityBeeper m_beeper;
    bool m_beepsOn = false;
    bool m_shown = false;
    /// The screen this one presented over itself, while it is there.
    QPointer<ViewController> m_covering;
    /// Told to each scheduled tick; a tick from an earlier visit finds it changed.
    std::shared_ptr<int> m_visit = std::make_shared<int>(0);
};
