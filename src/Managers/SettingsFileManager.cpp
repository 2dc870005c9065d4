#include "SettingsFileManager.h"

#include "Platform/SettingsStore.h"
#include "SettingsKeys.h"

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
