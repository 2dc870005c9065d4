#pragma once

#include <QString>

struct ManagerServices;

/// This machine's own radio and positions.
namespace RealPlatform {

/// Makes the shared managers use BlueZ on the system bus, and the system's positioning service
/// or, when `nmeaPath` is set, that recorded track. Returns false with the reason in `error` when
/// the track cannot be read.
bool install(ManagerServices& services, const QString& nmeaPath, QString* error);

} // namespace RealPlatform
