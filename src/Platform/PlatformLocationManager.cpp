#include "PlatformLocationManager.h"

#include <QGeoCoordinate>

double distanceBetween(const Location& from, const Location& to)
{
    return QGeoCoordinate(from.latitude, from.longitude)
        .distanceTo(QGeoCoordinate(to.latitude, to.longitude));
}
