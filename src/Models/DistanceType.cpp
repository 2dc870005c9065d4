// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DistanceType.h"

#include "Localizable.h"

// Turns a stored integer back into a unit and looks up the unit's long and short names in the
// string table at each call, so that they follow the language in use.
std::optional<DistanceType> distanceTypeFromRawValue(int raw)
{
    switch (raw) {
    case static_cast<int>(DistanceType::meter):
        return DistanceType::meter;
    case static_cast<int>(DistanceType::feet):
        return DistanceType::feet;
    default:
        return std::nullopt;
    }
}

QString displayName(DistanceType type)
{
    // Here and in abbreviation(), whatever is not feet reads as metres.
    return type == DistanceType::feet ? Localizable::text("measurement.feet")
                                      : Localizable::text("measurement.meter");
}

QString abbreviation(DistanceType type)
{
    return type == DistanceType::feet ? Localizable::text("measurement.ft")
                                      : Localizable::text("measurement.m");
}
