// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "InformationMapViewController.h"

#include "BaseUi/Navigation.h"
#include "Flows/AppServices.h"
#include "Managers/AppSettings.h"
#include "Managers/DevicePipeline.h"
#include "MapServices.h"
#include "Models/DistanceText.h"
#include "Models/Localizable.h"
#include "Platform/Clock.h"
#include "Platform/ShareSheet.h"

#include <QLocale>
#include <QUrlQuery>

namespace {

/// A double as the shortest digits that read back as the same number, always with a decimal
/// point ("48.8584", "2.0").
QString shortest(double value)
{
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // 2 is written as "2" and becomes "2.0"; 0.00001 is written as "1e-05", where an added ".0"
    // would spoil the number.
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e'))) {
        text += QStringLiteral(".0");
    }
    return text;
}

} // namespace

InformationMapViewController::InformationMapViewController(AppServices& services, MapServices& map,
                                                           QObject* parent)
    : ViewController(parent)
    , m_services(services)
    , m_map(map)
{
    setPrefersNavigationBarHidden(true);
}

QUrl InformationMapViewController::viewUrl() const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Wendlebrook/Flows/Map/qml/InformationMapView.qml"));
}

bool InformationMapViewController::goBack()
{
    // Does nothing when the card is not presented, yet the result below is true either way.
    dismissCard();
    return true;
}

QString InformationMapViewController::shareTitle() const
{
    return Localizable::text("action.share");
}

void InformationMapViewController::viewWillAppear(bool /*animated*/)
{
    // setDevice only stores the pointer, so the rows take on a new device, or a changed distance
    // unit, here.
    rebuildRows();
}

void InformationMapViewController::viewDidDisappear(bool /*animated*/)
{
    // Gone from the presented screens: dismissed, not merely covered.
    if (delegate && !m_services.navigation.presentedControllers().contains(this)) {
        delegate->informationDidDismiss();
    }
}

void InformationMapViewController::placeFound(const QUuid& device)
{
    // The identifier keeps out places found for other devices. A card out of view can be skipped,
    // since viewWillAppear rebuilds its rows.
    if (m_device && m_device->id == device && isVisible()) {
        rebuildRows();
    }
}

void InformationMapViewController::rebuildRows()
{
    if (!m_device) {
        m_sections.setCells({});
        return;
    }
    const Device& device = *m_device;
    // A device without a recorded scan shows the current time of the pipeline's clock.
    const QDateTime seen = device.lastScanned.value_or(m_services.devices.clock().now());
    const QString lastScannedString = Localizable::shortDateTime(seen.toLocalTime());
    const DistanceType unit = m_services.settings.distanceUnit();
    // An unknown distance is written as a distance of 0.
    const QString distaneString = cardDistanceText(device.distanceCoordinate.value_or(0), unit);
    std::optional<QString> location;
    // With only one of the two known, the location stays unset and its row shows no value.
    if (device.cityName && device.streetName) {
        location = *device.cityName + QStringLiteral(", ") + *device.streetName;
    }
    // The same four rows in the same order each time, so a rebuild changes values in place and
    // signals only those that differ.
    m_sections.setCells({{Localizable::text("details.name"), device.name},
                         {Localizable::text("details.last"), lastScannedString},
                         {Localizable::text("settings.Distance"), distaneString},
                         {Localizable::text("details.location"), location}});
}

std::optional<QUrl> InformationMapViewController::shareLink() const
{
    // The link does not contain the name, but shareText dereferences it on the strength of this
    // check, so the name test must stay.
    if (!m_device || !m_device->location || !m_device->name) {
        return std::nullopt;
    }
    // Works on a copy: scheme and host come from the map's address, while path and query are
    // replaced.
    QUrl link = m_map.mapShareAddress;
    link.setPath(QStringLiteral("/"));
    QUrlQuery query;
    // Latitude comes first: 48.8584 and 2 give "48.8584,2.0".
    query.addQueryItem(QStringLiteral("daddr"), shortest(m_device->location->latitude) +
                                                    QLatin1Char(',') +
                                                    shortest(m_device->location->longitude));
    link.setQuery(query);
    // The validity check is not enough by itself: with an empty address, a path and a query alone
    // still make a valid relative URL.
    if (!link.isValid() || link.scheme().isEmpty() || link.host().isEmpty()) {
        return std::nullopt;
    }
    return link;
}

std::optional<QString> InformationMapViewController::shareText() const
{
    const std::optional<QUrl> link = shareLink();
    if (!link) {
        return std::nullopt;
    }
    // One pass: a name that holds "%2" stays as it is.
    return Localizable::text("map.shareText")
        .arg(*m_device->name, link->toString(QUrl::FullyEncoded));
}

void InformationMapViewController::sharedButtonClick()
{
    const std::optional<QUrl> link = shareLink();
    // The text is missing whenever the link is, and then nothing is shared.
    if (const std::optional<QString> text = shareText(); link && text) {
        m_services.shareSheet.share(*text, *link);
    }
}

void InformationMapViewController::dismissCard()
{
    // dismiss() is not told which controller to close, so a card that is no longer presented must
    // not call it.
    if (m_services.navigation.presentedControllers().contains(this)) {
        m_services.navigation.dismiss(true);
    }
}
