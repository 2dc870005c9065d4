// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsDetailsViewController.h"

#include "BaseUi/Navigation.h"
#include "Flows/AppServices.h"
#include "Managers/AlertManager.h"
#include "Managers/DevicePipeline.h"
#include "Managers/NotificationSaveDeviceManager.h"
#include "Managers/SavedDevicesManager.h"
#include "Models/Localizable.h"
#include "Platform/Scheduler.h"

#include <algorithm>

#include <QLocale>
#include <QPointer>

namespace {

using Row = SettingsDetailsTableModel::Row;

/// The state the platform gives a connected peripheral.
constexpr int connectedState = 2;

} // namespace

// The services are held by reference and must outlive the controller. The notification manager is
// made once and may be null, so its users check it first.
SettingsDetailsViewController::SettingsDetailsViewController(AppServices& services, QObject* parent)
    : ViewController(parent)
    , m_services(services)
    , m_notificationManager(services.devices.makeNotificationManager())
{
    setPrefersNavigationBarHidden(true);
    setTitle(Localizable::text("tabBar.settings"));
}

SettingsDetailsViewController::~SettingsDetailsViewController() = default;

QUrl SettingsDetailsViewController::viewUrl() const
{
    return QUrl(QStringLiteral(
        "qrc:/qt/qml/Wendlebrook/Flows/SettingsDetails/qml/SettingsDetailsView.qml"));
}

// Reports the step back as handled even when `doneTapped` found nothing to close.
bool SettingsDetailsViewController::goBack()
{
    doneTapped();
    return true;
}

void SettingsDetailsViewController::viewDidLoad()
{
    if (m_notificationManager) {
        // The unique connection keeps a second load from handling each answer twice; Qt can detect
        // the duplicate because the slot is a member function, not a lambda.
        connect(m_notificationManager.get(), &NotificationManager::authorizationAnswered, this,
                &SettingsDetailsViewController::notificationAuthorizationDidFinish,
                Qt::UniqueConnection);
    }
}

void SettingsDetailsViewController::viewDidAppear(bool /*animated*/)
{
    // Redraws the recorded sections without reading the device again; only `setupSections` does
    // that.
    reloadData();
}

// Takes a snapshot: later changes to the device or the store show only after another call, apart
// from a rename and the switch, which have their own paths. Without a device the sections stay as
// they were.
void SettingsDetailsViewController::setupSections()
{
    if (!deviceModelTest || !deviceModelTest->device) {
        return;
    }
    const Device& device = *deviceModelTest->device;
    QLocale locale;
    // Keeps the number in one piece: -1000 is written without a separator between the thousands
    // and the hundreds.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // No value is no number: not a made-up one.
    const QString level =
        device.rssi ? Localizable::text("details.levelValue").arg(locale.toString(*device.rssi))
                    : Localizable::text("details.noLevel");
    const bool connected = device.isConnecting == connectedState;
    // Asked of the store, not of `isSelectedTrack`, and recorded in the switch cell as the state
    // that reloads return to.
    const bool watched = m_services.devices.savedDevices().isWatched(device.id);
    // The order here gives the rows their section numbers: 0 for the details, 1 for the
    // notifications.
    m_sections = {
        SettingsDetails::details({
            DeviceValue::nameDevice(device.name.value_or(Device::noName())),
            DeviceValue::info(Localizable::text("details.level"), level),
            DeviceValue::info(Localizable::text("details.id"), deviceIdentifier()),
            DeviceValue::info(Localizable::text("details.connect"),
                              Localizable::text(connected ? "alert.yes" : "alert.no")),
        }),
        SettingsDetails::notifications({DeviceValue::identifier(watched)}),
    };
    reloadData();
}

// Flattens the sections into table rows. The four details cells and the one switch cell become
// rows 0 to 4: row 0 is first and row 3 last in section 0, while row 4 is both first and last in
// section 1.
void SettingsDetailsViewController::reloadData()
{
    QList<Row> rows;
    for (int section = 0; section < m_sections.size(); ++section) {
        const QList<DeviceValue>& cells = m_sections[section].cells;
        for (int index = 0; index < cells.size(); ++index) {
            Row row;
            row.section = section;
            row.firstInSection = index == 0;
            row.lastInSection = index == cells.size() - 1;
            if (const auto* name = std::get_if<DeviceValue::NameDevice>(&cells[index].value)) {
                row.cell = SettingsDetailsTableModel::RenamingCell;
                row.title = Localizable::text("details.name");
                // A name saved in this visit wins over the recorded one, so a rename shows without
                // building the sections again. If it is empty, the recorded name or the
                // placeholder for no name is drawn.
                row.value = !m_newNameDevice.isEmpty() ? m_newNameDevice
                                                       : name->name.value_or(Device::noName());
            } else if (const auto* info = std::get_if<DeviceValue::Info>(&cells[index].value)) {
                row.cell = SettingsDetailsTableModel::DetailsCell;
                row.title = info->title;
                row.value = info->value.value_or(QString());
            } else if (const auto* notify =
                           std::get_if<DeviceValue::Identifier>(&cells[index].value)) {
                row.cell = SettingsDetailsTableModel::NotificationCell;
                row.title = Localizable::text("details.notification");
                row.isOn = notify->isOn;
            }
            rows.append(row);
        }
    }
    // The model compares these with the rows it holds, so a switch that `showSwitch` changed there
    // counts as different and is drawn in its recorded state again.
    m_tableView.setRows(rows);
}

// `index` counts rows over the whole table, not within a section. An index out of range or a row
// other than the name does nothing.
void SettingsDetailsViewController::tableRowTapped(int index)
{
    const QList<Row> rows = m_tableView.rows();
    if (index >= 0 && index < rows.size() &&
        rows[index].cell == SettingsDetailsTableModel::RenamingCell) {
        openRenaming();
    }
}

void SettingsDetailsViewController::openRenaming()
{
    auto* renaming = new RenamingViewController(m_services);
    renaming->deviceModel = deviceModelTest;
    // A device without a name gives an empty old name, not the placeholder that the name row
    // draws.
    renaming->oldName = deviceModelTest && deviceModelTest->device
                            ? deviceModelTest->device->name.value_or(QString())
                            : QString();
    // Set before the screen is presented, so that a save can come back through `renamingDidSave`.
    renaming->delegate.set(this);
    m_services.navigation.present(renaming, true);
}

void SettingsDetailsViewController::doneTapped()
{
    const QList<ViewController*> presented = m_services.navigation.presentedControllers();
    // Closes only while this screen is the topmost one presented. A call that comes while the
    // renaming screen lies over it, or after it has closed, must not dismiss another screen.
    if (!presented.isEmpty() && presented.last() == this) {
        m_services.navigation.dismiss(true);
    }
}

void SettingsDetailsViewController::renamingDidSave(const QString& name)
{
    // Stored before the listener is told, so `newNameDevice` already gives the new name during
    // that call, and before the reload, which draws it.
    m_newNameDevice = name;
    if (SettingsDetailsViewControllerDelegate* listener = delegate.get()) {
        listener->deviceDidRename(name);
    }
    isSelectedTrack = true;
    reloadData();
}

// Turning the switch off takes effect at once. Turning it on only shows it as on; the device is
// watched and the state recorded when the permission answer reaches
// `notificationAuthorizationDidFinish`.
void SettingsDetailsViewController::notifySwitchDidChange(bool isOn)
{
    // The switch shows the user's choice until the answer puts it back or keeps it.
    showSwitch(isOn);
    SavedDevicesManager& saved = m_services.devices.savedDevices();
    if (!deviceModelTest || !deviceModelTest->device ||
        !saved.isSaved(deviceModelTest->device->id)) {
        // Only a saved device can be watched.
        reloadData();
        return;
    }
    if (isOn) {
        if (m_notificationManager) {
            m_notificationManager->requestAuthorization();
        } else {
            // With no manager to ask, this counts as a refusal: the alert is shown and the switch
            // goes back.
            notificationAuthorizationDidFinish(false);
        }
        return;
    }
    // The store changes first and the record follows, so the reload inside `recordSwitch` draws
    // the new state.
    saved.stopWatching(deviceModelTest->device->id);
    recordSwitch(false);
}

// A grant with the switch still on starts the watch and records whether it succeeded. A grant with
// the switch off changes nothing. A refusal shows the alert and returns the switch to its recorded
// state.
void SettingsDetailsViewController::notificationAuthorizationDidFinish(bool granted)
{
    // The user may have turned the switch off again while the question was out.
    if (granted && switchShown()) {
        // Refused for a device forgotten while the question was out.
        recordSwitch(deviceModelTest && deviceModelTest->device &&
                     m_services.devices.savedDevices().watch(deviceModelTest->device->id));
        return;
    }
    if (granted) {
        return;
    }
    // The controller may be destroyed before the posted call runs, so it is held by a QPointer and
    // checked first.
    m_services.scheduler.post([self = QPointer(this)] {
        if (self) {
            self->m_services.alerts.showNotificationPermissionAlert(self->m_services.navigation);
            self->reloadData();
        }
    });
}

// What is stored is what later reloads show, so the switch never shows a watched device as
// unwatched.
void SettingsDetailsViewController::recordSwitch(bool isOn)
{
    // Both loops go by reference, because the stored cell itself must be replaced; a changed copy
    // would be lost at the reload.
    for (SettingsDetails& section : m_sections) {
        for (DeviceValue& cell : section.cells) {
            if (std::holds_alternative<DeviceValue::Identifier>(cell.value)) {
                cell = DeviceValue::identifier(isOn);
            }
        }
    }
    reloadData();
}

// Reads the drawn rows and not the sections, since a flip that awaits its answer exists only in
// the table. Without a switch row the answer is false.
bool SettingsDetailsViewController::switchShown() const
{
    const QList<Row> rows = m_tableView.rows();
    return std::any_of(rows.cbegin(), rows.cend(), [](const Row& row) {
        return row.cell == SettingsDetailsTableModel::NotificationCell && row.isOn;
    });
}

// Changes only the table's rows and leaves the recorded state alone. That is what lets any
// `reloadData` undo the flip until `recordSwitch` makes it last.
void SettingsDetailsViewController::showSwitch(bool isOn)
{
    QList<Row> rows = m_tableView.rows();
    for (Row& row : rows) {
        if (row.cell == SettingsDetailsTableModel::NotificationCell) {
            row.isOn = isOn;
        }
    }
    m_tableView.setRows(rows);
}

QString SettingsDetailsViewController::deviceIdentifier() const
{
    return deviceModelTest && deviceModelTest->device
               ? NotificationSaveDeviceManager::identifier(deviceModelTest->device->id)
               : QString();
}
