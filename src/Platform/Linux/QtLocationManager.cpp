// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtLocationManager.h"

#include "Platform/Logging.h"

#include <cmath>
#include <utility>

#include <QGeoPositionInfoSource>

// Turns the fixes of a Qt positioning source into Location values and keeps track of the
// permission. The manager becomes the source's parent and so deletes it. The status starts as
// permitted only if there is a source, and an access error moves it to refused for good. From then
// on no updates start, arriving fixes are dropped and location() gives none.
QtLocationManager::QtLocationManager(QGeoPositionInfoSource* source, QObject* parent)
    : PlatformLocationManager(parent)
    , m_source(source)
    , m_status(source ? PositionsPermission::permitted : PositionsPermission::refused)
{
    if (m_source) {
        m_source->setParent(this);
        connect(m_source, &QGeoPositionInfoSource::positionUpdated, this,
                &QtLocationManager::positionUpdated);
        connect(m_source, &QGeoPositionInfoSource::errorOccurred, this,
                [this](QGeoPositionInfoSource::Error error) {
                    if (error == QGeoPositionInfoSource::AccessError) {
                        refused();
                    }
                });
    }
    // A new manager reports the permission soon after it is made.
    QMetaObject::invokeMethod(
        this, [this] { emit permissionChanged(m_status); }, Qt::QueuedConnection);
}

QtLocationManager::~QtLocationManager() = default;

void QtLocationManager::startUpdatingLocation()
{
    // Having no source counts as refused, so past this check m_source is not null.
    if (m_updating || m_status == PositionsPermission::refused) {
        return;
    }
    m_updating = true;
    m_source->startUpdates();
}

std::optional<Location> QtLocationManager::location() const
{
    return m_status == PositionsPermission::refused ? std::nullopt : m_location;
}

void QtLocationManager::positionUpdated(const QGeoPositionInfo& info)
{
    const QGeoCoordinate coordinate = info.coordinate();
    if (!coordinate.isValid() || m_status == PositionsPermission::refused) {
        return;
    }
    // A whole new Location replaces the last one, so an earlier fix's accuracy is not carried
    // over.
    m_location = Location{coordinate.latitude(), coordinate.longitude()};
    // A source that says nothing, or nonsense, about its accuracy gives a fix without one.
    if (info.hasAttribute(QGeoPositionInfo::HorizontalAccuracy)) {
        const double accuracy = info.attribute(QGeoPositionInfo::HorizontalAccuracy);
        if (std::isfinite(accuracy) && accuracy >= 0) {
            m_location->horizontalAccuracy = accuracy;
        }
    }
    emit positionsUpdated({*m_location});
}

void QtLocationManager::refused()
{
    // Further access errors end here, so the refusal is signalled once.
    if (m_status == PositionsPermission::refused) {
        return;
    }
    // The state changes before the source is stopped and the signal sent, so a fix delivered
    // meanwhile is ignored and a slot that asks the manager sees the refusal.
    m_status = PositionsPermission::refused;
    m_updating = false;
    // Static, so the warning is logged once per process, however many managers are refused.
    static bool said = false;
    if (!std::exchange(said, true)) {
        qCWarning(lcPositions,
                  "Location: the positioning service refused access; positions are not used.");
    }
    m_source->stopUpdates();
    emit permissionChanged(m_status);
}
