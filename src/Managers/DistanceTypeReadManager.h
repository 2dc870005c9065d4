#pragma once

#include "Models/DistanceType.h"

#include <optional>

/// Reads the chosen distance unit.
class DistanceTypeReadManager
{
public:
    virtual ~DistanceTypeReadManager() = default;
    /// `meter` when nothing is stored; none for a stored value that is no unit.
    virtual std::optional<DistanceType> readDistanceType() const = 0;
};
