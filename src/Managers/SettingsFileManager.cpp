#include "SettingsFileManager.h"

#include "Platform/SettingsStore.h"
#include "SeparationPolicy.h"
#include "SettingsKeys.h"

#include <cmath>
#include <limits>

namespace {

std::optional<DistanceType> read(const SettingsStore& settings)
{
    // What is no whole number (text, a list, NaN) reads as 0, as nothing stored does.
    const qint64 raw = settings.integer(QString::fromLatin1(SettingsKeys::distance));
    if (raw < std::numeric_limits<int>::min() || raw > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return distanceTypeFromRawValue(static_cast<int>(raw));
}

} // namespace

std::optional<DistanceType> SettingsFileManager::readDistanceType() const
{
    return read(defaults);
}

DistanceType SettingsFileManager::distanceType(const SettingsStore& settings)
{
    return read(settings).value_or(defaultDistanceType);
}

void SettingsFileManager::saveDistanceType(DistanceType type)
{
    defaults.setInteger(QString::fromLatin1(SettingsKeys::distance), static_cast<int>(type));
}

double SettingsFileManager::leftBehindRadius(const SettingsStore& settings)
{
    const QVariant stored = settings.value(QString::fromLatin1(SettingsKeys::leftBehindRadius));
    if (!stored.isValid()) {
        return SeparationPolicy::defaultRadius;
    }
    bool ok = false;
    const double metres = stored.toDouble(&ok);
    if (!ok || !std::isfinite(metres) || metres < smallestRadius || metres > largestRadius) {
        qWarning("The settings file's %s is not a number of metres from %g to %g; %g is used.",
                 SettingsKeys::leftBehindRadius, smallestRadius, largestRadius,
                 SeparationPolicy::defaultRadius);
        return SeparationPolicy::defaultRadius;
    }
    return metres;
}
