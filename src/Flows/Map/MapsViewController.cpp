// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MapsViewController.h"

#include "BaseUi/Navigation.h"
#include "BaseUi/Resources.h"
#include "Flows/AppServices.h"
#include "Flows/Scan/DeviceScannerViewModel.h"
#include "Managers/AppSettings.h"
#include "Managers/DevicePipeline.h"
#include "Models/Localizable.h"

// Turns the saved devices held by the scanner view model into map pins and a drop-down list, and
// opens an information card for a tapped pin. On each appearance viewWillAppear refills the list,
// then viewDidAppear places the pins, and a request left by showDevice can be met only once the
// list is filled. Choices in the list come back through the delegate methods, which replace
// m_devices and the pins together, because selectPin looks a tapped identifier up in m_devices.
// Moves of the map go through centerOn.
MapsViewController::MapsViewController(AppServices& services, MapServices& map, QObject* parent)
    : ViewController(parent)
    , m_services(services)
    , m_map(map)
    , m_locationManager(services.devices.makeLocationManager())
    , m_addresses(map.geocoder)
    , m_deviceManager(std::make_unique<DeviceScannerViewModel>(
          services.devices.deviceManager(), services.devices.clock(), services.settings))
    , m_deviceButtonTitle(Localizable::text("action.select"))
{
    connect(m_locationManager.get(), &LocationManager::userLocationUpdated, this,
            &MapsViewController::userLocationDidUpdate);
    m_chooseDeviceList.delegate = this;
    // Opened for a device before the saved devices' first list came (at launch): shown with it.
    connect(m_deviceManager.get(), &DeviceScannerViewModel::hasFavoriteChanged, this, [this] {
        // With no request waiting nothing is listed again here, so a choice already made in the
        // list survives the signal.
        if (m_deviceToShow && isVisible() && m_deviceManager->hasFavorite()) {
            listSavedDevices();
            showListedDevices();
        }
    });
}

MapsViewController::~MapsViewController() = default;

QUrl MapsViewController::viewUrl() const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Wendlebrook/Flows/Map/qml/MapsView.qml"));
}

bool MapsViewController::goBack()
{
    if (!m_listShown) {
        return false;
    }
    // Closed through the button's own handler, so that the arrow image turns together with the
    // list.
    deviceButtonTapped();
    return true;
}

QUrl MapsViewController::imageUrl(const char* name)
{
    // An image that is not found gives an empty URL.
    return Resources::image(QString::fromLatin1(name)).value_or(QUrl());
}

QString MapsViewController::noTilesText() const
{
    return Localizable::text("map.noTiles");
}

QUrl MapsViewController::deviceButtonImage() const
{
    return imageUrl(m_deviceButtonSelected ? "Map/chevroneUp" : "Map/chevroneDown");
}

QString MapsViewController::tutorialDetails() const
{
    return Localizable::text("map.tutorialDetails");
}

QString MapsViewController::tutorialDisplay() const
{
    return Localizable::text("map.tutorialDisplay");
}

void MapsViewController::viewDidLoad()
{
    centerOnUser();
    setTitle(Localizable::text("tabBar.map"));
    if (m_services.settings.mapTutorialDismissed()) {
        // The flag starts out true, so only a tutorial dismissed earlier needs a change and a
        // signal.
        m_tutorialShown = false;
        emit tutorialShownChanged();
    }
}

void MapsViewController::viewWillAppear(bool /*animated*/)
{
    // Kept until viewDidDisappear resets it; the live view lasts exactly as long as the screen is
    // up.
    m_liveScan = m_services.devices.scanSchedule().showLiveDevices();
    m_locationManager->viewControllerToShow = this;
    m_locationManager->checkLocationAuthorization();
    m_feet = m_services.settings.distanceUnit() == DistanceType::feet;
    listSavedDevices();
}

void MapsViewController::listSavedDevices()
{
    m_pins.removeAll();
    m_chooseDeviceList.clear();
    const QString select = Localizable::text("action.select");
    if (!m_deviceManager->hasFavorite()) {
        setDeviceButton(false, m_deviceButtonSelected, select);
        return;
    }
    DeviceRowModel& favorite = *m_deviceManager->myDevices();
    QList<DevicePtr> saved;
    for (int row = 0; row < favorite.count(); ++row) {
        saved.append(favorite.device(row));
    }
    m_chooseDeviceList.setDevices(saved);
    // One row more than there are devices, for "All Devices": three saved devices give four row
    // heights.
    m_allDevicesHeight = (saved.size() + 1) * ChooseDeviceMapListModel::rowHeight;
    emit allDevicesHeightChanged();
    // Pins placed later centre on themselves, so this centre remains only when none of the pinned
    // devices has a location.
    centerOnUser();
    setDeviceButton(true, false, select);
}

void MapsViewController::viewDidAppear(bool /*animated*/)
{
    showListedDevices();
}

// Appends pins without clearing them first, so listSavedDevices must have run just before. When a
// requested device was chosen, nothing more is pinned here; otherwise the first row is checked, or
// none (-1) when the list is empty.
void MapsViewController::showListedDevices()
{
    if (chooseDeviceToShow()) {
        return;
    }
    m_chooseDeviceList.setCheckedRow(m_chooseDeviceList.count() > 0 ? 0 : -1);
    m_devices = m_chooseDeviceList.allDevices();
    for (const DevicePtr& device : std::as_const(m_devices)) {
        placePin(device);
    }
}

void MapsViewController::viewDidDisappear(bool /*animated*/)
{
    m_liveScan.reset();
    setListShown(false);
}

void MapsViewController::locationButtonTapped()
{
    centerOnUser();
}

void MapsViewController::deviceButtonTapped()
{
    setListShown(!m_listShown);
    setDeviceButton(m_deviceButtonShown, !m_deviceButtonSelected, m_deviceButtonTitle);
}

void MapsViewController::imageViewTapped()
{
    m_services.settings.setMapTutorialDismissed(true);
    if (m_tutorialShown) {
        m_tutorialShown = false;
        emit tutorialShownChanged();
    }
}

void MapsViewController::showDevice(const QUuid& device)
{
    // A newer request replaces one still waiting. If the map is visible but its list is still
    // empty, the request stays set and the hasFavoriteChanged handler from the constructor meets
    // it.
    m_deviceToShow = device;
    if (isVisible()) {
        chooseDeviceToShow();
    }
}

bool MapsViewController::chooseDeviceToShow()
{
    // Until the saved devices are listed, the request waits for them.
    if (!m_deviceToShow || m_chooseDeviceList.count() == 0) {
        return false;
    }
    // Asked for once: the next visit shows every device again.
    const QUuid device = *std::exchange(m_deviceToShow, std::nullopt);
    // The request is already cleared here, so a device missing from the list is not searched for
    // again. A match at index 2 is row 3 of the list.
    const QList<DevicePtr> listed = m_chooseDeviceList.allDevices();
    for (qsizetype i = 0; i < listed.size(); ++i) {
        if (listed[i]->id == device) {
            // Row 0 is "All Devices".
            m_chooseDeviceList.choose(int(i) + 1);
            return true;
        }
    }
    return false;
}

void MapsViewController::didChooseDevice(const DevicePtr& device)
{
    // A device without a name leaves the button's title empty.
    setDeviceButton(m_deviceButtonShown, m_deviceButtonSelected, device->name.value_or(QString()));
    m_pins.removeAll();
    m_devices = {device};
    placePin(device);
}

void MapsViewController::didChooseAllDevices(const QList<DevicePtr>& devices)
{
    setDeviceButton(m_deviceButtonShown, m_deviceButtonSelected,
                    Localizable::text("map.allDevices"));
    m_devices = devices;
    // Placed anew: adding to the pins there would stack a second pin on the device shown.
    m_pins.removeAll();
    for (const DevicePtr& device : devices) {
        placePin(device);
    }
}

void MapsViewController::selectPin(const QString& uuidString)
{
    setSelectedPin(uuidString);
    // Reads the brace-less upper-case form that the pins carry; text that is no identifier gives a
    // null one and opens no card.
    const QUuid id = QUuid::fromString(uuidString);
    if (id.isNull()) {
        return;
    }
    const auto found = std::find_if(m_devices.cbegin(), m_devices.cend(),
                                    [&id](const DevicePtr& device) { return device->id == id; });
    if (found == m_devices.cend()) {
        return;
    }
    auto* card = new InformationMapViewController(m_services, m_map);
    card->setDevice(*found);
    // Both connections below have the card as their context, so Qt drops them if the card is
    // destroyed first and neither reaches a deleted object.
    card->delegate = this;
    // The card may outlive the map screen when the window closes with it up.
    connect(this, &QObject::destroyed, card, [card] { card->delegate = nullptr; });
    // An address lookup begun in placePin may finish after the card has opened; this passes the
    // news on.
    connect(this, &MapsViewController::placeFound, card, &InformationMapViewController::placeFound);
    m_services.navigation.present(card, true);
    // Deselected at once, so that the same pin can be tapped again.
    setSelectedPin({});
}

void MapsViewController::informationDidDismiss()
{
    setSelectedPin({});
}

// Fed by the location manager's signal and by centerOnUser. An unset optional differs from any
// location, so the first one is announced too. The region is left alone: the map does not follow
// the user.
void MapsViewController::userLocationDidUpdate(const Location& location)
{
    if (location != m_userLocation) {
        m_userLocation = location;
        emit userLocationChanged();
    }
}

// A device without a location gets no pin. The distance is written to the device itself, which
// selectPin later hands to the card. Each pin re-centres the map, so with A and B placed and C
// without a location, the map ends on B.
void MapsViewController::placePin(const DevicePtr& device)
{
    if (!device->location) {
        return;
    }
    const Location place = *device->location;
    m_addresses.lookUp(device, [this](const QUuid& id) { emit placeFound(id); });
    device->distanceCoordinate =
        m_locationManager->distanceFromUser(place.latitude, place.longitude);
    const MapPinsModel::Pin pin = MapPinsModel::pinOf(*device);
    centerOn(place);
    m_pins.append(pin);
}

// Signals without comparing, unlike the setters below: centring again on the same place must still
// bring back a map the user has dragged away, and the raised revision shows it even though the
// coordinates are equal.
void MapsViewController::centerOn(const Location& center)
{
    m_regionCenter = center;
    ++m_regionRevision;
    emit regionChanged(true);
}

// An unknown location leaves the region as it was, but the scale is switched on either way and
// stays on.
void MapsViewController::centerOnUser()
{
    if (const std::optional<Location> user = m_locationManager->locationManager.location()) {
        userLocationDidUpdate(*user);
        centerOn(*user);
    }
    if (!m_showsScale) {
        m_showsScale = true;
        emit showsScaleChanged();
    }
}

// The three values share one signal, so a caller passes the current value of whatever it does not
// change.
void MapsViewController::setDeviceButton(bool shown, bool selected, const QString& title)
{
    if (shown != m_deviceButtonShown || selected != m_deviceButtonSelected ||
        title != m_deviceButtonTitle) {
        m_deviceButtonShown = shown;
        m_deviceButtonSelected = selected;
        m_deviceButtonTitle = title;
        emit deviceButtonChanged();
    }
}

void MapsViewController::setListShown(bool shown)
{
    if (shown != m_listShown) {
        m_listShown = shown;
        emit listShownChanged();
    }
}

// Because equal values are silent, the set and clear in selectPin give two signals and the later
// clear in informationDidDismiss normally gives none.
void MapsViewController::setSelectedPin(const QString& pin)
{
    if (pin != m_selectedPin) {
        m_selectedPin = pin;
        emit selectedPinChanged();
    }
}
