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

/// The unit the device list and the settings row show for a stored value: anything but 0 is
/// feet.
constexpr DistanceType listDistanceType(qint64 stored)
{
    return stored == 0 ? DistanceType::meter : DistanceType::feet;
}

/// "Meters" / "Feet".
QString displayName(DistanceType type);

/// "m" / "ft".
QString abbreviation(DistanceType type);
