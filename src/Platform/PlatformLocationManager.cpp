// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlatformLocationManager.h"

#include <QGeoCoordinate>

// Measures the great-circle distance in metres on a spherical Earth, leaving altitude out; an
// invalid coordinate on either side gives 0.
double distanceBetween(const Location& from, const Location& to)
{
    return QGeoCoordinate(from.latitude, from.longitude)
        .distanceTo(QGeoCoordinate(to.latitude, to.longitude));
}
