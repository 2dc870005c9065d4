#pragma once

#include "DistanceTypeSaveManager.h"

class SettingsStore;

/// Keeps the distance unit in the settings store, under "Distance".
class SettingsFileManager final : public DistanceTypeSaveManager
{
public:
    explicit SettingsFileManager(SettingsStore& defaults)
        : defaults(defaults)
    {}

    std::optional<DistanceType> readDistanceType() const override;
    void saveDistanceType(DistanceType type) override;

    /// The unit `settings` hold, or the default: what every screen shows.
    static DistanceType distanceType(const SettingsStore& settings);

    SettingsStore& defaults;
};
