// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScenarioPlayer.h"

#include "Platform/Scheduler.h"
#include "SimulatedWorld.h"

#include <algorithm>
#include <cmath>

namespace {

std::chrono::milliseconds milliseconds(double seconds)
{
    return std::chrono::milliseconds(std::llround(std::max(seconds, 0.0) * 1000));
}

template <typename... Handlers>
struct Overloaded : Handlers...
{
    using Handlers::operator()...;
};
template <typename... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

} // namespace

ScenarioPlayer::ScenarioPlayer(Scenario scenario, SimulatedWorld& world, Scheduler& scheduler)
    : m_scenario(std::move(scenario))
    , m_world(world)
    , m_scheduler(scheduler)
{}

ScenarioPlayer::~ScenarioPlayer() = default;

void ScenarioPlayer::start()
{
    m_roundStart = elapsed();
    playFrom(0);
}

ScenarioPlayer::Milliseconds ScenarioPlayer::elapsed() const
{
    return m_scheduler.uptime();
}

// Each event is scheduled from the one before it, so a round never has more than one pending
// step and a long scenario costs no more memory than a short one. Delays are measured from the
// round's start, so a late step does not delay the ones after it.
void ScenarioPlayer::playFrom(qsizetype index)
{
    if (index == m_scenario.events.size()) {
        if (m_scenario.repeatAfter) {
            m_roundStart += milliseconds(*m_scenario.repeatAfter);
            m_scheduler.postAfter(std::max(m_roundStart - elapsed(), Milliseconds(0)), this,
                                  [this] { playFrom(0); });
        } else {
            emit finished();
        }
        return;
    }
    const Milliseconds at = m_roundStart + milliseconds(m_scenario.events[index].at);
    m_scheduler.postAfter(std::max(at - elapsed(), Milliseconds(0)), this, [this, index, at] {
        apply(m_scenario.events[index].change, at);
        playFrom(index + 1);
    });
}

void ScenarioPlayer::apply(const Scenario::Change& change, Milliseconds at)
{
    std::visit(
        Overloaded{
            [this](const Scenario::BluetoothChange& c) { m_world.setBluetoothState(c.state); },
            [this](const Scenario::PermissionChange& c) {
                m_world.setPositionsPermission(c.permission);
            },
            [this](const Scenario::PositionChange& c) { m_world.updatePositions({c.position}); },
            [this, at](const Scenario::Advertisement& c) {
                m_repeating.remove(c.id);
                m_world.advertise(c.id, c.name, c.rssi, c.state);
                if (c.every) {
                    const quint64 generation = m_nextGeneration++;
                    const Milliseconds every = milliseconds(*c.every);
                    m_repeating.insert(
                        c.id, Repeating{m_world.peripheral(c.id), c.rssi, every, generation});
                    m_due.push(Due{at + every, m_nextOrder++, c.id, generation});
                    waitForNextRepeat();
                }
            },
            [this](const Scenario::NameChange& c) { m_world.rename(c.id, c.name); },
            [this](const Scenario::Silence& c) { m_repeating.remove(c.id); },
        },
        change);
}

void ScenarioPlayer::playRepeats()
{
    const Milliseconds now = elapsed();
    m_lastRepeats = now;
    while (!m_due.empty() && m_due.top().at <= now) {
        const Due due = m_due.top();
        m_due.pop();
        const auto found = m_repeating.constFind(due.id);
        if (found == m_repeating.cend() || found->generation != due.generation) {
            continue;
        }
        const Milliseconds every = found->every;
        // With whatever name and state the peripheral has now.
        m_world.advertiseAgain(found->peripheral, found->rssi);
        // One that fell a whole interval behind (a stalled process) skips what it missed rather
        // than catching up in a burst.
        Milliseconds next = due.at + every;
        if (next <= now) {
            next += every * ((now - next) / every + 1);
        }
        m_due.push(Due{next, m_nextOrder++, due.id, due.generation});
    }
}

void ScenarioPlayer::waitForNextRepeat()
{
    if (m_due.empty()) {
        return;
    }
    Milliseconds next = m_due.top().at;
    if (m_lastRepeats) {
        next = std::max(next, *m_lastRepeats + repeatBatch);
    }
    if (m_waitingUntil && *m_waitingUntil <= next) {
        return;
    }
    m_waitingUntil = next;
    const quint64 token = ++m_waitToken;
    m_scheduler.postAfter(std::max(next - elapsed(), Milliseconds(0)), this, [this, token] {
        if (token != m_waitToken) {
            return;
        }
        m_waitingUntil.reset();
        playRepeats();
        waitForNextRepeat();
    });
}
