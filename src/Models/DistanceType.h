// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>

#include <QString>

/// The unit in which distances are shown. The raw values are what the settings store keeps.
enum class DistanceType : int {
    meter = 0,
    feet = 1,
};

/// In the order the distance screen lists them.
inline constexpr std::array allDistanceTypes = {DistanceType::meter, DistanceType::feet};

/// The unit with this raw value; none for any other integer.
std::optional<DistanceType> distanceTypeFromRawValue(int raw);

/// "Meters" / "Feet".
QString displayName(DistanceType type);

/// "m" / "ft".
QString abbreviation(DistanceType type);
