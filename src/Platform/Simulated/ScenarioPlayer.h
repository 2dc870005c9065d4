#pragma once

#include "Scenario.h"

#include <functional>
#include <memory>

#include <QHash>

class Scheduler;
class SimulatedWorld;

/// Plays a scenario's timeline into a simulated world, from the moment it is started.
class ScenarioPlayer
{
public:
    ScenarioPlayer(Scenario scenario, SimulatedWorld& world, Scheduler& scheduler);
    ~ScenarioPlayer();
    ScenarioPlayer(const ScenarioPlayer&) = delete;
    ScenarioPlayer& operator=(const ScenarioPlayer&) = delete;

    void start();

    /// Called once the last event of a scenario that does not repeat has played.
    std::function<void()> onFinished;

    const Scenario& scenario() const { return m_scenario; }

private:
    void playFrom(qsizetype index);
    void apply(const Scenario::Change& change);
    void advertiseAgain(const QUuid& id, quint64 generation);

    struct Repeating
    {
        Scenario::Advertisement advertisement;
        quint64 generation = 0;
    };

    Scenario m_scenario;
    SimulatedWorld& m_world;
    Scheduler& m_scheduler;
    QHash<QUuid, Repeating> m_repeating;
    quint64 m_nextGeneration = 1;
    std::shared_ptr<int> m_lifetime = std::make_shared<int>();
};
