// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DistanceTypeSaveManager.h"

class SettingsStore;

/// Keeps the distance unit in the settings store, under "Distance", and reads the settings file's
/// radius of the left-behind check.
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

    /// The radius of the left-behind check in metres: the settings' value from 50 to 5000, the
    /// default for anything else.
    static double leftBehindRadius(const SettingsStore& settings);
    static constexpr double smallestRadius = 50;
    static constexpr double largestRadius = 5000;

    SettingsStore& defaults;
};
