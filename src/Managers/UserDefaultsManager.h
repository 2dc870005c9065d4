#pragma once

#include "DistanceTypeSaveManager.h"

class SettingsStore;

/// Keeps the distance unit in the settings store, under "Distance".
class UserDefaultsManager final : public DistanceTypeSaveManager
{
public:
    explicit UserDefaultsManager(SettingsStore& defaults)
        : defaults(defaults)
    {}

    std::optional<DistanceType> readDistanceType() const override;
    void saveDistanceType(DistanceType type) override;

    SettingsStore& defaults;
};
