#include "RealPlatform.h"

#include "Managers/ManagerServices.h"
#include "Platform/Linux/BluezCentralManager.h"
#include "Platform/Linux/PositionSources.h"
#include "Platform/Linux/QtLocationManager.h"

#include <QDBusConnection>
#include <QGeoPositionInfoSource>

namespace RealPlatform {

bool install(ManagerServices& services, const QString& nmeaPath, QString* error)
{
    services.makeCentralManager = [] {
        return std::make_unique<BluezCentralManager>(QDBusConnection::systemBus());
    };
    if (nmeaPath.isEmpty()) {
        services.makeLocationManager = [] {
            return std::make_unique<QtLocationManager>(PositionSources::system());
        };
        return true;
    }
    // Read once now, so that a track that cannot be read stops the start with a clear message.
    QGeoPositionInfoSource* const probe = PositionSources::nmeaTrack(nmeaPath, error);
    if (!probe) {
        return false;
    }
    delete probe;
    services.makeLocationManager = [nmeaPath] {
        return std::make_unique<QtLocationManager>(PositionSources::nmeaTrack(nmeaPath, nullptr));
    };
    return true;
}

} // namespace RealPlatform
