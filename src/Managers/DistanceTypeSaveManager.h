// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DistanceTypeReadManager.h"

/// Reads and writes the chosen distance unit.
class DistanceTypeSaveManager : public DistanceTypeReadManager
{
public:
    virtual void saveDistanceType(DistanceType type) = 0;
};
