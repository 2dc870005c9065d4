// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScansViewController.h"

#include "BaseUi/Navigation.h"
#include "BaseUi/NavigationStack.h"
#include "Flows/AppServices.h"
#include "Flows/Details/DetailsViewController.h"
#include "Managers/AppSettings.h"
#include "Managers/BluetoothManager.h"
#include "Managers/DevicePipeline.h"
#include "Managers/LocationManager.h"
#include "Models/Localizable.h"
#include "Platform/Scheduler.h"

#include <QPointer>

// Runs the scan screen. Each appearance goes back to the saved section's header alone and asks for
// the scanned devices to be cleared; the view model's next updateSections call brings the full
// sections back. The view model is made at the first appearance and then kept, and it reports here
// through a plain delegate pointer that the destructor clears. Screen and window visibility
// together decide whether its rows are paused, and a selected row opens a details screen.
ScansViewController::ScansViewController(AppServices& services, QObject* parent)
    : ViewController(parent)
    , m_services(services)
    // The scanner starts the radio; the left-behind check runs from now on, in the background too.
    , m_bleManager(services.devices.bluetoothManager())
    , m_locationManager(services.devices.makeLocationManager())
{
    services.devices.leftBehindChecker();
}

ScansViewController::~ScansViewController()
{
    // There is no view model if the screen never appeared.
    if (m_viewModel) {
        m_viewModel->delegate = nullptr;
    }
}

QUrl ScansViewController::viewUrl() const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Wendlebrook/Flows/Scan/qml/ScansView.qml"));
}

QList<ScansViewSection> ScansViewController::sections() const
{
    // Waiting outranks m_hasFavorite: until the first update after an appearance the saved section
    // stands alone, even for a user without saved devices.
    if (m_waitingForList) {
        return {ScansViewSection::myDevices};
    }
    if (m_hasFavorite) {
        return {ScansViewSection::myDevices, ScansViewSection::otherDevices};
    }
    return {ScansViewSection::otherDevices};
}

QString ScansViewController::myDevicesTitle() const
{
    return Localizable::text("scanner.yourDevices");
}

QString ScansViewController::otherDevicesTitle() const
{
    return Localizable::text("scanner.otherDevices");
}

QString ScansViewController::accessMessage() const
{
    return Localizable::text("scanner.access");
}

void ScansViewController::viewDidLoad()
{
    setTitle(Localizable::text("tabBar.scanner"));
    // Reaching the list ends the first launch: later launches skip the onboarding.
    m_services.settings.setOnboardingDone(true);
    m_locationManager->viewControllerToShow = this;
    m_locationManager->checkLocationAuthorization();
}

void ScansViewController::viewWillAppear(bool /*animated*/)
{
    m_liveScan = m_services.devices.scanSchedule().showLiveDevices();
    m_waitingForList = true;
    emit sectionsChanged();
    if (!m_viewModel) {
        m_viewModel = std::make_unique<DeviceScannerViewModel>(
            m_services.devices.deviceManager(), m_services.devices.clock(), m_services.settings);
        emit viewModelChanged();
        // Connected only where the view model is made, so later appearances add no second
        // connection. The view model is the context object, so the connection ends with it.
        connect(&m_services.navigation, &Navigation::windowShownChanged, m_viewModel.get(),
                [this] { updatePause(); });
    }
    m_onScreen = true;
    // On a return the delegate is still set from the last appearance, so a list kept during the
    // pause is shown within this call and ends the wait begun above.
    updatePause();
    m_viewModel->delegate = this;
    // The list is made again from fresh discoveries.
    m_services.scheduler.post([devices = &m_services.devices, self = QPointer(this)] {
        // The controller may be gone by the time the posted call runs; the QPointer is then null
        // and nothing is cleared.
        if (self) {
            devices->clearScannedPeripherals();
        }
    });
    m_bleManager.checkBluetoothAccess(this);
}

void ScansViewController::viewDidDisappear(bool /*animated*/)
{
    m_liveScan.reset();
    // Must change before updatePause, which reads it.
    m_onScreen = false;
    updatePause();
}

void ScansViewController::updatePause()
{
    if (m_viewModel) {
        // Worked out from both conditions at each change of either: a screen that is on top while
        // the window is hidden stays paused.
        m_viewModel->setPaused(!m_onScreen || !m_services.navigation.windowShown());
    }
}

void ScansViewController::didSelectRow(ScansViewSection section, int row)
{
    // allDevices has no row model here, and without a navigation controller there is nothing to
    // push the details onto.
    if (section == ScansViewSection::allDevices || !m_viewModel || !navigationController()) {
        return;
    }
    const DeviceRowModel& rows = section == ScansViewSection::myDevices
                                     ? *m_viewModel->myDevices()
                                     : *m_viewModel->otherDevices();
    DevicePtr device = rows.device(row);
    // The row number comes from the view and may lie outside the current list, in which case there
    // is no device to open.
    if (!device) {
        return;
    }
    auto* details = new DetailsViewController(m_services);
    details->configure(DetailsModel{std::move(device), rows.isTracking(row)});
    navigationController()->push(details, true);
}

void ScansViewController::updateSections(bool hasFavorite)
{
    // The exchange stands first so that it runs on each call and ends the wait. The first update
    // after an appearance therefore emits even when hasFavorite is the same, because sections()
    // depends on the wait too; a second update with the same value emits nothing.
    if (std::exchange(m_waitingForList, false) || hasFavorite != m_hasFavorite) {
        m_hasFavorite = hasFavorite;
        emit sectionsChanged();
    }
}

void ScansViewController::didChangeBluetoothAvailability(bool available)
{
    if (available != m_bluetoothAvailable) {
        m_bluetoothAvailable = available;
        emit bluetoothAvailableChanged();
    }
}
