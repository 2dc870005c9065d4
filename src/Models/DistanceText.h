// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Device.h"
#include "DistanceType.h"

#include <optional>

#include <QString>

/// Distance in metres estimated from a signal strength in dBm: about one metre at -69 dBm; -1
/// for a strength of 0, which the radio reports when it knows none.
double estimatedDistance(int rssi);

/// The scan list's distance: number and unit with no space ("3m", "10ft"); none without a signal.
std::optional<QString> listDistanceText(const Device& device, DistanceType unit);

/// The information card's distance: number, a space, the unit ("3 m", "10 ft").
QString cardDistanceText(double meters, DistanceType unit);
