// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BaseUi/ViewController.h"
#include "ChooseDeviceMapListModel.h"
#include "InformationMapViewController.h"
#include "Managers/DeviceAddressManager.h"
#include "Managers/LocationManager.h"
#include "Managers/ScanSchedule.h"
#include "MapPinsModel.h"
#include "MapServices.h"
#include "Platform/TileSource.h"

#include <memory>
#include <optional>

struct AppServices;
class DeviceScannerViewModel;

/// The Map tab: the saved devices as pins where they were last seen, narrowed to one device by
/// a drop-down list, re-centred on the user by a button; a tapped pin opens the device's
/// information card. Each pinned device gets the street, city and distance the card shows.
/// The screen reads the saved devices each time it appears; a first-visit tutorial lies over
/// it until it is tapped.
class MapsViewController : public ViewController,
                           public ChooseMapDeviceViewDelegate,
                           public InformationMapViewControllerDelegate
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the tab bar.")
    Q_PROPERTY(ChooseDeviceMapListModel* chooseDeviceList READ chooseDeviceList CONSTANT)
    Q_PROPERTY(MapPinsModel* pins READ pins CONSTANT)
    Q_PROPERTY(TileSource* tileSource READ tileSource CONSTANT)
    Q_PROPERTY(QString noTilesText READ noTilesText CONSTANT)
    Q_PROPERTY(bool deviceButtonShown READ deviceButtonShown NOTIFY deviceButtonChanged)
    Q_PROPERTY(bool deviceButtonSelected READ deviceButtonSelected NOTIFY deviceButtonChanged)
    Q_PROPERTY(QString deviceButtonTitle READ deviceButtonTitle NOTIFY deviceButtonChanged)
    Q_PROPERTY(QUrl deviceButtonImage READ deviceButtonImage NOTIFY deviceButtonChanged)
    Q_PROPERTY(bool listShown READ listShown NOTIFY listShownChanged)
    Q_PROPERTY(qreal allDevicesHeight READ allDevicesHeight NOTIFY allDevicesHeightChanged)
    Q_PROPERTY(bool tutorialShown READ tutorialShown NOTIFY tutorialShownChanged)
    Q_PROPERTY(QString tutorialDetails READ tutorialDetails CONSTANT)
    Q_PROPERTY(QString tutorialDisplay READ tutorialDisplay CONSTANT)
    Q_PROPERTY(QUrl tutorialBackground READ tutorialBackground CONSTANT)
    Q_PROPERTY(QUrl tutorialPin READ tutorialPin CONSTANT)
    Q_PROPERTY(QUrl tutorialLabel READ tutorialLabel CONSTANT)
    Q_PROPERTY(QUrl tutorialTriangle READ tutorialTriangle CONSTANT)
    Q_PROPERTY(bool showsScale READ showsScale NOTIFY showsScaleChanged)
    Q_PROPERTY(bool feet READ feet NOTIFY showsScaleChanged)
    Q_PROPERTY(bool userLocationKnown READ userLocationKnown NOTIFY userLocationChanged)
    Q_PROPERTY(double userLatitude READ userLatitude NOTIFY userLocationChanged)
    Q_PROPERTY(double userLongitude READ userLongitude NOTIFY userLocationChanged)
    Q_PROPERTY(int regionRevision READ regionRevision NOTIFY regionChanged)
    Q_PROPERTY(double regionLatitude READ regionLatitude NOTIFY regionChanged)
    Q_PROPERTY(double regionLongitude READ regionLongitude NOTIFY regionChanged)
    Q_PROPERTY(QString selectedPin READ selectedPin NOTIFY selectedPinChanged)

public:
    /// Every re-centring shows this many metres north-south and east-west.
    static constexpr double regionMeters = 500;

    MapsViewController(AppServices& services, MapServices& map, QObject* parent = nullptr);
    ~MapsViewController() override;

    QUrl viewUrl() const override;
    /// Closes the device list while it is open.
    bool goBack() override;

    ChooseDeviceMapListModel* chooseDeviceList() { return &m_chooseDeviceList; }
    MapPinsModel* pins() { return &m_pins; }
    TileSource* tileSource() const { return m_map.tiles; }
    QString noTilesText() const;
    bool deviceButtonShown() const { return m_deviceButtonShown; }
    bool deviceButtonSelected() const { return m_deviceButtonSelected; }
    QString deviceButtonTitle() const { return m_deviceButtonTitle; }
    QUrl deviceButtonImage() const;
    bool listShown() const { return m_listShown; }
    qreal allDevicesHeight() const { return m_allDevicesHeight; }
    bool tutorialShown() const { return m_tutorialShown; }
    QString tutorialDetails() const;
    QString tutorialDisplay() const;
    static QUrl tutorialBackground() { return imageUrl("Map/tutorialBackground"); }
    static QUrl tutorialPin() { return imageUrl("Map/tutorialPin"); }
    static QUrl tutorialLabel() { return imageUrl("Map/tutorialLabel"); }
    static QUrl tutorialTriangle() { return imageUrl("Map/tutorialTriagle"); }
    bool showsScale() const { return m_showsScale; }
    bool feet() const { return m_feet; }
    bool userLocationKnown() const { return m_userLocation.has_value(); }
    double userLatitude() const { return m_userLocation.value_or(Location{}).latitude; }
    double userLongitude() const { return m_userLocation.value_or(Location{}).longitude; }
    /// Counts the re-centrings, so that the map follows each one.
    int regionRevision() const { return m_regionRevision; }
    double regionLatitude() const { return m_regionCenter.value_or(Location{}).latitude; }
    double regionLongitude() const { return m_regionCenter.value_or(Location{}).longitude; }
    /// The centre of the latest re-centring, if any.
    std::optional<Location> regionCenter() const { return m_regionCenter; }
    /// The identifier of the selected pin; empty for none.
    QString selectedPin() const { return m_selectedPin; }
    /// The devices a tapped pin is looked up in.
    QList<DevicePtr> devices() const { return m_devices; }
    DeviceScannerViewModel& deviceScannerViewModel() { return *m_deviceManager; }

    Q_INVOKABLE void locationButtonTapped();
    Q_INVOKABLE void deviceButtonTapped();
    Q_INVOKABLE void imageViewTapped();
    /// The pin of the device with identifier `uuidString` was tapped.
    Q_INVOKABLE void selectPin(const QString& uuidString);

    /// Chooses the saved device `device` in the list, as the user would: at once while the map
    /// shows, otherwise when it next appears. A device the list does not hold leaves every
    /// device shown.
    void showDevice(const QUuid& device);

    void didChooseDevice(const DevicePtr& device) override;
    void didChooseAllDevices(const QList<DevicePtr>& devices) override;
    void informationDidDismiss() override;

signals:
    void deviceButtonChanged();
    void listShownChanged();
    void allDevicesHeightChanged();
    void tutorialShownChanged();
    void showsScaleChanged();
    void userLocationChanged();
    void regionChanged(bool animated);
    void selectedPinChanged();
    /// The street and city of the device's place arrived.
    void placeFound(const QUuid& device);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    static QUrl imageUrl(const char* name);
    void userLocationDidUpdate(const Location& location);
    void placePin(const DevicePtr& device);
    void centerOn(const Location& center);
    /// Centres on the user, if the map knows where the user is, and shows the scale.
    void centerOnUser();
    void setDeviceButton(bool shown, bool selected, const QString& title);
    void setListShown(bool shown);
    void setSelectedPin(const QString& pin);
    /// Lists the saved devices in the drop-down list, without pins.
    void listSavedDevices();
    /// Pins the device asked for by `showDevice`, chosen, or else every listed device.
    void showListedDevices();
    /// Chooses the device asked for by `showDevice` once the saved devices are listed, if the
    /// list holds it; whether it did.
    bool chooseDeviceToShow();

    AppServices& m_services;
    MapServices& m_map;
    const std::unique_ptr<LocationManager> m_locationManager;
    DeviceAddressManager m_addresses;
    const std::unique_ptr<DeviceScannerViewModel> m_deviceManager;
    /// Scanning goes on without pause while the screen shows live devices.
    std::optional<ScanSchedule::LiveView> m_liveScan;
    ChooseDeviceMapListModel m_chooseDeviceList;
    MapPinsModel m_pins;
    QList<DevicePtr> m_devices;
    qreal m_allDevicesHeight = 0;
    bool m_deviceButtonShown = true;
    bool m_deviceButtonSelected = false;
    QString m_deviceButtonTitle;
    bool m_listShown = false;
    bool m_tutorialShown = true;
    bool m_showsScale = false;
    bool m_feet = false;
    std::optional<Location> m_userLocation;
    std::optional<Location> m_regionCenter;
    int m_regionRevision = 0;
    QString m_selectedPin;
    std::optional<QUuid> m_deviceToShow;
};
