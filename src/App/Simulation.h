// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Simulated/ScenarioPlayer.h"
#include "Platform/Simulated/SimulatedWorld.h"

#include <memory>

#include <QString>

class DevicePipeline;
class Scheduler;

/// The simulated radio and positions playing a scenario, for the demo and for replays.
class Simulation
{
public:
    /// The built-in demo scenario.
    static QString demoScenarioPath();

    /// Reads the scenario; on failure returns none and says why in `error`, having started
    /// nothing.
    static std::unique_ptr<Simulation> load(const QString& path, Scheduler& scheduler,
                                            QString* error);

    SimulatedWorld& world() { return m_world; }
    ScenarioPlayer& player() { return m_player; }

    /// Saves the scenario's devices and "Notify When Lost" choices; for a new data folder only.
    void seed(DevicePipeline& devices);

private:
    Simulation(Scenario scenario, Scheduler& scheduler);

    SimulatedWorld m_world;
    ScenarioPlayer m_player;
};
