// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QHashFunctions>

/// A geographic position in WGS 84 degrees, as the positioning service reports it.
struct Location
{
    Location() = default;
    Location(double latitude, double longitude,
             std::optional<double> horizontalAccuracy = std::nullopt)
        : latitude(latitude)
        , longitude(longitude)
        , horizontalAccuracy(horizontalAccuracy)
    {}

    double latitude = 0;
    double longitude = 0;
    /// Metres within which the true position lies, where the service says; a place where a
    /// device was heard keeps the accuracy of the fix it was heard at.
    std::optional<double> horizontalAccuracy;

    /// The same place, without the fix's accuracy.
    Location place() const { return Location{latitude, longitude}; }

    friend bool operator==(const Location&, const Location&) = default;
};

inline size_t qHash(const Location& location, size_t seed = 0) noexcept
{
    return qHashMulti(seed, location.latitude, location.longitude);
}
