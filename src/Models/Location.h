#pragma once

#include <QHashFunctions>

/// A geographic position in WGS 84 degrees, as the positioning service reports it.
struct Location
{
    double latitude = 0;
    double longitude = 0;

    friend bool operator==(const Location&, const Location&) = default;
};

inline size_t qHash(const Location& location, size_t seed = 0) noexcept
{
    return qHashMulti(seed, location.latitude, location.longitude);
}
