// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Scenario.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QHash>
#include <QObject>
#include <queue>

class Scheduler;
class SimulatedWorld;

/// Plays a scenario's timeline into a simulated world, from the moment it is started.
class ScenarioPlayer : public QObject
{
    Q_OBJECT

public:
    ScenarioPlayer(Scenario scenario, SimulatedWorld& world, Scheduler& scheduler);
    ~ScenarioPlayer() override;
    ScenarioPlayer(const ScenarioPlayer&) = delete;
    ScenarioPlayer& operator=(const ScenarioPlayer&) = delete;

    void start();

    const Scenario& scenario() const { return m_scenario; }

signals:
    /// Sent once the last event of a scenario that does not repeat has played.
    void finished();

private:
    using Milliseconds = std::chrono::milliseconds;

    /// Repeats due less than this long after the last ones are heard with the next batch, at most
    /// this late: a real radio spreads its advertisements by as much, and a crowd of advertisers
    /// wakes the process a hundred times a second instead of at every millisecond.
    static constexpr Milliseconds repeatBatch{10};

    void playFrom(qsizetype index);
    void apply(const Scenario::Change& change, Milliseconds at);
    /// Advertises every repeating peripheral that is due, then waits for the next one.
    void playRepeats();
    void waitForNextRepeat();
    Milliseconds elapsed() const;

    struct Repeating
    {
        std::shared_ptr<const BluetoothPeripheral> peripheral;
        int rssi = 0;
        Milliseconds every{};
        quint64 generation = 0;
    };
    /// The next advertisement of a repeating peripheral, in the player's time.
    struct Due
    {
        Milliseconds at;
        quint64 order;
        QUuid id;
        quint64 generation;
        // Earliest first; at one moment, in the order they were scheduled.
        friend bool operator>(const Due& a, const Due& b)
        {
            return a.at != b.at ? a.at > b.at : a.order > b.order;
        }
    };

    Scenario m_scenario;
    SimulatedWorld& m_world;
    Scheduler& m_scheduler;
    /// The scheduler's uptime when the current round started.
    Milliseconds m_roundStart{};
    QHash<QUuid, Repeating> m_repeating;
    // A crowd of advertisers shares one pending task instead of keeping one timer each; entries
    // of a peripheral that went silent or advertised anew are dropped when they come up.
    std::priority_queue<Due, std::vector<Due>, std::greater<>> m_due;
    quint64 m_nextOrder = 0;
    quint64 m_nextGeneration = 1;
    /// The task that waits for the next repeat; earlier ones that are still pending do nothing.
    quint64 m_waitToken = 0;
    std::optional<Milliseconds> m_waitingUntil;
    std::optional<Milliseconds> m_lastRepeats;
};
