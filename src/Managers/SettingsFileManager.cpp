#include "SettingsFileManager.h"

#include "Platform/SettingsStore.h"
#include "SettingsKeys.h"

#include <limits>

std::optional<DistanceType> SettingsFileManager::readDistanceType() const
{
    const qint64 raw = defaults.integer(QString::fromLatin1(SettingsKeys::distance));
    if (raw < std::numeric_limits<int>::min() || raw > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return distanceTypeFromRawValue(static_cast<int>(raw));
}

void SettingsFileManager::saveDistanceType(DistanceType type)
{
    defaults.setInteger(QString::fromLatin1(SettingsKeys::distance), static_cast<int>(type));
}
