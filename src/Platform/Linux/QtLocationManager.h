// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/PlatformLocationManager.h"

#include <QObject>

class QGeoPositionInfo;
class QGeoPositionInfoSource;

/// Positions from a QtPositioning source: the system's positioning service, or a recorded track.
/// Permission is the source's to refuse: the manager counts as authorised until the source
/// reports an access error, and as denied when there is no source at all.
class QtLocationManager final : public QObject, public PlatformLocationManager
{
    Q_OBJECT

public:
    /// Takes `source`, which may be none.
    explicit QtLocationManager(QGeoPositionInfoSource* source, QObject* parent = nullptr);
    ~QtLocationManager() override;

    AuthorizationStatus authorizationStatus() const override { return m_status; }
    // The positioning service asks the user itself, when updates start.
    void requestAlwaysAuthorization() override {}
    void requestWhenInUseAuthorization() override {}
    // Updates run for as long as the manager lives, whether the window is shown or not.
    void setAllowsBackgroundLocationUpdates(bool) override {}
    // The source already gives the best it has: every positioning method is allowed.
    void setDesiredAccuracy(Accuracy) override {}
    void startUpdatingLocation() override;
    std::optional<Location> location() const override;

    bool isUpdating() const { return m_updating; }

private:
    void positionUpdated(const QGeoPositionInfo& info);
    void refused();

    QGeoPositionInfoSource* m_source;
    AuthorizationStatus m_status;
    bool m_updating = false;
    std::optional<Location> m_location;
};
