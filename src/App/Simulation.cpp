// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Simulation.h"

#include "Managers/DevicePipeline.h"
#include "Managers/DeviceRepository.h"
#include "Managers/NotificationSaveDeviceManager.h"
#include "Platform/Simulated/ScenarioParser.h"

// Turns a scenario file into a simulated world and a player that acts on it. Loading parses first
// and builds the pair only from a valid scenario, which then moves into the player. Seeding reads
// it back from there to fill the pipeline's saved devices and notify lists.
QString Simulation::demoScenarioPath()
{
    return QStringLiteral(":/scenarios/demo.json");
}

std::unique_ptr<Simulation> Simulation::load(const QString& path, Scheduler& scheduler,
                                             QString* error)
{
    ScenarioParser::Result result = ScenarioParser::load(path);
    if (!result.scenario) {
        *error = result.error;
        return nullptr;
    }
    return std::unique_ptr<Simulation>(new Simulation(std::move(*result.scenario), scheduler));
}

// The class declares the world before the player, so it exists when the player receives it and is
// destroyed after it.
Simulation::Simulation(Scenario scenario, Scheduler& scheduler)
    : m_world(scheduler)
    , m_player(std::move(scenario), m_world, scheduler)
{}

void Simulation::seed(DevicePipeline& devices)
{
    const std::unique_ptr<DeviceRepository> repository = devices.makeRepository();
    for (const Scenario::SavedDevice& saved : m_player.scenario().savedDevices) {
        repository->add(Device(saved.id, saved.name, std::nullopt, saved.location));
    }
    NotificationSaveDeviceManager& lists = devices.notifyLists();
    for (const QUuid& id : m_player.scenario().notifyWhenLost) {
        lists.addNotify(NotificationSaveDeviceManager::identifier(id));
    }
}
