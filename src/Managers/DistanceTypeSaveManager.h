#pragma once

#include "DistanceTypeReadManager.h"

/// Reads and writes the chosen distance unit.
class DistanceTypeSaveManager : public DistanceTypeReadManager
{
public:
    virtual void saveDistanceType(DistanceType type) = 0;
};
