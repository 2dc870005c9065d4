// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/PlatformLocationManager.h"

class QGeoPositionInfo;
class QGeoPositionInfoSource;

/// Positions from a QtPositioning source: the system's positioning service, or a recorded track.
/// Permission is the source's to refuse: the manager counts as permitted until the source
/// reports an access error, and as refused when there is no source at all.
class QtLocationManager final : public PlatformLocationManager
{
    Q_OBJECT

public:
    /// Takes `source`, which may be none.
    explicit QtLocationManager(QGeoPositionInfoSource* source, QObject* parent = nullptr);
    ~QtLocationManager() override;

    PositionsPermission permission() const override { return m_status; }
    /// The positioning service asks the user itself, when updates start. Updates run for as long
    /// as the manager lives, whether the window is shown or not, with every positioning method.
    void startUpdatingLocation() override;
    std::optional<Location> location() const override;

    bool isUpdating() const { return m_updating; }

private:
    void positionUpdated(const QGeoPositionInfo& info);
    void refused();

    QGeoPositionInfoSource* m_source;
    PositionsPermission m_status;
    bool m_updating = false;
    std::optional<Location> m_location;
};
