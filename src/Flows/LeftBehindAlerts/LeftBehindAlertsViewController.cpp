// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LeftBehindAlertsViewController.h"

#include "BaseUi/Navigation.h"
#include "BaseUi/Resources.h"
#include "Flows/AppServices.h"
#include "Flows/Settings/SettingsFontSizes.h"
#include "Managers/AppSettings.h"
#include "Managers/DevicePipeline.h"
#include "Managers/DeviceRepository.h"
#include "Managers/SafePlaces.h"
#include "Models/Localizable.h"
#include "Models/ShownName.h"
#include "RadiusSteps.h"

#include <algorithm>

#include <QHash>
#include <QLocale>
#include <QPointer>

namespace {

// Backs the settings page for left-behind alerts, passing edits on to the stored settings and safe
// places and announcing the new values to the view. Appearing on screen re-reads everything, and
// SafePlaces::changed rebuilds the place rows. Places are renamed and removed by identifier, since
// row numbers can shift when the list is rebuilt. A renaming lives only in m_renamed and
// m_renameText, which change together in setRenamed(); a null m_renamed means that none is open.
QString sectionTitle(const char* key)
{
    return QLocale().toUpper(Localizable::text(key));
}

QString timeText(QTime time)
{
    return Localizable::shortTime(time);
}

/// The names of the saved devices, by identifier.
QHash<QUuid, QString> deviceNames(DevicePipeline& devices)
{
    // A saved device without a name gets the placeholder, so an identifier missing from this table
    // means that the device is no longer saved. reloadSafePlaces() relies on that difference.
    QHash<QUuid, QString> names;
    for (const DevicePtr& device : devices.makeRepository()->fetchAll()) {
        names.insert(device->id, device->name.value_or(Device::noName()));
    }
    return names;
}

} // namespace

// The font sizes are worked out once and stay fixed for the life of the page, as their CONSTANT
// properties promise. Having this object as the connection's context ends the connection when the
// page is destroyed.
LeftBehindAlertsViewController::LeftBehindAlertsViewController(AppServices& services,
                                                               QObject* parent)
    : SettingsPageViewController(parent)
    , m_services(services)
    , m_titleFontSize(SettingsFontSizes::pageTitle(Localizable::languageCode()))
    , m_rowFontSize(SettingsFontSizes::leftBehindRow(Localizable::languageCode()))
    , m_quietHours(services.settings)
{
    // "Leave It Here" on an alert adds a place while the list may be showing.
    connect(&services.devices.safePlaces(), &SafePlaces::changed, this,
            &LeftBehindAlertsViewController::reloadSafePlaces);
}

QString LeftBehindAlertsViewController::titleText()
{
    return Localizable::text("settings.leftBehind");
}

QUrl LeftBehindAlertsViewController::viewUrl() const
{
    return QUrl(QStringLiteral(
        "qrc:/qt/qml/Wendlebrook/Flows/LeftBehindAlerts/qml/LeftBehindAlertsView.qml"));
}

void LeftBehindAlertsViewController::viewWillAppear(bool /*animated*/)
{
    reload();
}

void LeftBehindAlertsViewController::viewDidDisappear(bool /*animated*/)
{
    // A renaming left by going back is not there when the screen is opened again.
    cancelRename();
}

QString LeftBehindAlertsViewController::distanceTitle()
{
    return sectionTitle("leftBehind.distance");
}

QString LeftBehindAlertsViewController::quietHoursTitle()
{
    return sectionTitle("leftBehind.quietHours");
}

QString LeftBehindAlertsViewController::safePlacesTitle()
{
    return sectionTitle("leftBehind.safePlaces");
}

void LeftBehindAlertsViewController::reload()
{
    // The editor must hold the stored hours before quietHoursChanged goes out, because the view
    // answers that signal by reading the editor.
    m_quietHours.reload();
    emit radiusChanged();
    emit quietHoursChanged();
    reloadSafePlaces();
}

int LeftBehindAlertsViewController::radiusStepCount()
{
    return static_cast<int>(RadiusSteps::metres.size());
}

int LeftBehindAlertsViewController::radiusStep() const
{
    return RadiusSteps::nearest(m_services.settings.leftBehindRadius());
}

QString LeftBehindAlertsViewController::radiusText() const
{
    return RadiusSteps::text(m_services.settings.leftBehindRadius(),
                             m_services.settings.distanceUnit());
}

void LeftBehindAlertsViewController::setRadiusStep(int step)
{
    if (step < 0 || step >= radiusStepCount()) {
        return;
    }
    // The range check above is what keeps this index inside the array.
    const double radius = RadiusSteps::metres[static_cast<std::size_t>(step)];
    // This compares with the stored radius and not with radiusStep(). A stored radius between two
    // steps already shows as the nearest one, and choosing that very step must still store its
    // value.
    if (radius == m_services.settings.leftBehindRadius()) {
        return;
    }
    m_services.settings.setLeftBehindRadius(radius);
    emit radiusChanged();
}

QString LeftBehindAlertsViewController::quietStartText() const
{
    return timeText(m_quietHours.start());
}

QString LeftBehindAlertsViewController::quietEndText() const
{
    return timeText(m_quietHours.end());
}

void LeftBehindAlertsViewController::setQuietHoursOn(bool on)
{
    if (on == m_quietHours.isOn()) {
        return;
    }
    m_quietHours.setOn(on);
    emit quietHoursChanged();
}

void LeftBehindAlertsViewController::stepQuietStart(int direction)
{
    // The times can be moved only while quiet hours are on; otherwise the call is ignored and
    // nothing is signalled.
    if (m_quietHours.isOn()) {
        m_quietHours.stepStart(direction);
        emit quietHoursChanged();
    }
}

void LeftBehindAlertsViewController::stepQuietEnd(int direction)
{
    if (m_quietHours.isOn()) {
        m_quietHours.stepEnd(direction);
        emit quietHoursChanged();
    }
}

void LeftBehindAlertsViewController::reloadSafePlaces()
{
    // Has to be read before setRows() below, as it counts the rows of the model that is about to
    // be refilled.
    const bool had = hasSafePlaces();
    const DistanceType unit = m_services.settings.distanceUnit();
    const QList<SafePlace> places = m_services.devices.safePlaces().list();
    const bool forOneDevice =
        std::any_of(places.cbegin(), places.cend(), [](const SafePlace& p) { return p.device; });
    // The saved devices are fetched only if some place belongs to a single device, and then once
    // for the whole list instead of once per place.
    const QHash<QUuid, QString> names =
        forOneDevice ? deviceNames(m_services.devices) : QHash<QUuid, QString>();

    QList<SafePlacesListModel::Row> rows;
    for (const SafePlace& place : places) {
        // There are three cases: a place without a device applies to all of them, a known
        // identifier shows that device's name, and an unknown one shows the text for a forgotten
        // device.
        const QString devices =
            !place.device ? Localizable::text("leftBehind.allDevices")
                          : ShownName::oneLine(names.value(
                                *place.device, Localizable::text("leftBehind.forgottenDevice")));
        const QString radius = RadiusSteps::text(place.radius, unit);
        const QString quoted = ShownName::quoted(place.name);
        rows.append({
            .id = place.id,
            .name = ShownName::oneLine(place.name),
            .details = Localizable::text("leftBehind.placeDetails").arg(radius, devices),
            .spokenText = Localizable::text("leftBehind.spokenPlace")
                              .arg(quoted, radius, ShownName::quoted(devices)),
            .renameName = Localizable::text("leftBehind.renamePlace").arg(quoted),
            .removeName = Localizable::text("leftBehind.removePlace").arg(quoted),
        });
    }
    m_safePlaces.setRows(rows);
    // The signal goes out only when the list turns from empty to filled or back; going from two
    // places to three emits nothing here.
    if (had != hasSafePlaces()) {
        emit hasSafePlacesChanged();
    }
}

QUrl LeftBehindAlertsViewController::renameImage()
{
    // A missing image gives an empty URL instead of an error.
    return Resources::image(QStringLiteral("Settings/rename")).value_or(QUrl());
}

QUrl LeftBehindAlertsViewController::removeImage()
{
    return Resources::image(QStringLiteral("Settings/remove")).value_or(QUrl());
}

void LeftBehindAlertsViewController::renameRow(int row)
{
    const QUuid id = m_safePlaces.id(row);
    if (id.isNull()) {
        return;
    }
    // The name is looked up in the store because the row holds it only as altered for display by
    // ShownName::oneLine(). If the place has gone in the meantime, no renaming opens.
    const QList<SafePlace> places = m_services.devices.safePlaces().list();
    const auto found = std::find_if(places.cbegin(), places.cend(),
                                    [&](const SafePlace& place) { return place.id == id; });
    if (found != places.cend()) {
        setRenamed(id, found->name);
    }
}

bool LeftBehindAlertsViewController::isRenameSaveEnabled() const
{
    // Simplifying trims the ends and turns each inner run of white space into one space, so "  My
    // home " is judged as "My home". saveRename() stores the text simplified in the same way, so
    // what is checked here is what gets saved.
    const QString name = m_renameText.simplified();
    return isRenaming() && NameRules::canSave(name) &&
           NameRules::characterCount(name) <= NameRules::maximumLength;
}

void LeftBehindAlertsViewController::renameTextEdited(const QString& text)
{
    // An edit that arrives after the renaming has closed is dropped; it would otherwise leave text
    // behind with no place to belong to.
    if (isRenaming()) {
        setRenamed(m_renamed, text);
    }
}

void LeftBehindAlertsViewController::saveRename()
{
    if (!isRenameSaveEnabled()) {
        return;
    }
    // The place is renamed before the state is cleared, as the call needs both the identifier and
    // the text.
    m_services.devices.safePlaces().rename(m_renamed, m_renameText.simplified());
    setRenamed({}, {});
}

bool LeftBehindAlertsViewController::goBack()
{
    // While a renaming is open, going back closes just that and the page stays; the next call
    // reaches the base class.
    if (isRenaming()) {
        cancelRename();
        return true;
    }
    return SettingsPageViewController::goBack();
}

void LeftBehindAlertsViewController::cancelRename()
{
    setRenamed({}, {});
}

// Opens, edits and closes a renaming: an identifier with a text opens or edits it, and a null
// identifier with an empty text closes it. Opening one for "Home" emits renameTextChanged,
// renamingChanged and renameTextChanged again, while typing a letter emits just the first.
void LeftBehindAlertsViewController::setRenamed(const QUuid& id, const QString& text)
{
    // The validator gets the new text before renameTextChanged leads the field to read it.
    m_validator.setCurrentText(text);
    // Taken before m_renamed changes, since isRenaming() looks at nothing else.
    const bool wasRenaming = isRenaming();
    m_renamed = id;
    if (text != m_renameText) {
        m_renameText = text;
        emit renameTextChanged();
    }
    if (wasRenaming != isRenaming()) {
        emit renamingChanged();
        // Save follows the field, which a new renaming may fill with the same text.
        emit renameTextChanged();
    }
}

void LeftBehindAlertsViewController::removeRow(int row)
{
    const QUuid id = m_safePlaces.id(row);
    if (id.isNull()) {
        return;
    }
    const QString name = ShownName::quoted(m_safePlaces.rows().at(row).name);
    // The answer may come after this page has been destroyed; the guarded pointer is then null and
    // the action does nothing. The action also keeps the identifier, not the row, because the list
    // may be rebuilt while the alert is open.
    const QPointer self(this);
    m_services.navigation.presentAlert(Alert{
        Localizable::text("leftBehind.removeTitle"),
        Localizable::text("leftBehind.removeMessage").arg(name),
        {
            AlertAction{Localizable::text("alert.cancel"), AlertAction::Style::cancel, {}, {}},
            AlertAction{Localizable::text("leftBehind.remove"),
                        AlertAction::Style::destructive,
                        {},
                        [self, id] {
                            if (self) {
                                self->remove(id);
                            }
                        }},
        },
        0});
}

void LeftBehindAlertsViewController::remove(const QUuid& id)
{
    // Closing the renaming first keeps the field from staying open for a place that is being
    // removed.
    if (m_renamed == id) {
        cancelRename();
    }
    m_services.devices.safePlaces().remove(id);
}
