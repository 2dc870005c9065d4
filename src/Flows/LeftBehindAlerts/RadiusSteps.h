// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Models/DistanceType.h"

#include <array>

#include <QString>

/// The left-behind radii the settings offer, from near to far, and how a radius reads.
namespace RadiusSteps {

/// In metres; the settings file may hold any value from the first to the last.
inline constexpr std::array<double, 8> metres = {50, 100, 200, 300, 500, 1000, 2000, 5000};

/// The index of the step nearest to `radius` metres.
int nearest(double radius);

/// `radius` metres in `unit`, in the locale's number form: "300 m" and "1.5 km", or "984 ft"
/// and "0.6 mi" from a kilometre on.
QString text(double radius, DistanceType unit);

} // namespace RadiusSteps
