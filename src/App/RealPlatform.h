#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QString>

class CentralManager;
class PlatformLocationManager;

/// Where the device pipeline's radio and positions come from.
struct RadioAndPositions
{
    std::function<std::unique_ptr<CentralManager>()> makeCentralManager;
    std::function<std::unique_ptr<PlatformLocationManager>()> makeLocationManager;
};

/// This machine's own radio and positions.
namespace RealPlatform {

/// BlueZ on the system bus, and the system's positioning service or, when `nmeaPath` is set,
/// that recorded track. None, with the reason in `error`, when the track cannot be read.
std::optional<RadioAndPositions> radioAndPositions(const QString& nmeaPath, QString* error);

} // namespace RealPlatform
