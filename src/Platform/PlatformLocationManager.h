// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Models/Location.h"

#include <optional>

#include <QList>
#include <QObject>

/// Whether the positioning service (GeoClue) lets this application use positions.
enum class PositionsPermission {
    /// Not known yet.
    unknown,
    permitted,
    refused,
};

/// The system's positioning service. One is made per process and shared by every owner of
/// positions. Its signals come on the main thread.
class PlatformLocationManager : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual PositionsPermission permission() const = 0;
    /// Positions flow from now on, for as long as the manager lives; asking again does nothing.
    virtual void startUpdatingLocation() = 0;
    /// The most recent position, once one is known.
    virtual std::optional<Location> location() const = 0;

signals:
    /// Sent soon after the manager is made, and whenever the permission changes.
    void permissionChanged(PositionsPermission permission);
    /// New positions, oldest first; never empty.
    void positionsUpdated(const QList<Location>& locations);
};

/// Distance in metres between two positions on the WGS 84 ellipsoid.
double distanceBetween(const Location& from, const Location& to);
