// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Managers/DevicePipeline.h"

#include <optional>

#include <QString>

/// This machine's own radio and positions.
namespace RealPlatform {

/// BlueZ on the system bus, and the system's positioning service or, when `nmeaPath` is set,
/// that recorded track. None, with the reason in `error`, when the track cannot be read.
std::optional<RadioAndPositions> radioAndPositions(const QString& nmeaPath, QString* error);

} // namespace RealPlatform
