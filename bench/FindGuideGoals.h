// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Models/SignalTrend.h"

#include <functional>
#include <string>
#include <vector>

/// The find screen's guide against its goals, trends side by side: on the stretches of recorded
/// walks, and on seeded simulated walks of each kind at each advertising rate, under Gaussian
/// noise and under a simulation fitted to recorded signals.
namespace FindGuideGoals {

/// A trend, fed every advertisement (the radio's 127 too) and answering its direction.
using Hear = std::function<SignalTrend::Direction(double, int)>;

struct Trend
{
    std::string name;
    std::function<Hear()> make;
};

/// Prints the tables; `sourceDir` holds the recorded signals.
void print(const std::string& sourceDir, const std::vector<Trend>& trends);

} // namespace FindGuideGoals
