// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Models/DistanceType.h"

#include <optional>

/// The unit every screen shows when none has been chosen, or the chosen one cannot be read.
inline constexpr DistanceType defaultDistanceType = DistanceType::meter;

/// Reads the chosen distance unit.
class DistanceTypeReadManager
{
public:
    virtual ~DistanceTypeReadManager() = default;
    /// `meter` when nothing is stored; none for a stored value that is no unit.
    virtual std::optional<DistanceType> readDistanceType() const = 0;
    /// The unit to show: the chosen one, or the default.
    DistanceType distanceType() const { return readDistanceType().value_or(defaultDistanceType); }
};
