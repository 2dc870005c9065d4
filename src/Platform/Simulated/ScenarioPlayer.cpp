#include "ScenarioPlayer.h"

#include "Platform/Scheduler.h"
#include "SimulatedWorld.h"

#include <chrono>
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
    playFrom(0);
}

// Each event is scheduled from the one before it, so a round never has more than one pending
// step and a long scenario costs no more memory than a short one.
void ScenarioPlayer::playFrom(qsizetype index)
{
    const double previous = index == 0 ? 0 : m_scenario.events[index - 1].at;
    if (index == m_scenario.events.size()) {
        if (m_scenario.repeatAfter) {
            const double wait = *m_scenario.repeatAfter - previous;
            m_scheduler.postAfter(milliseconds(wait),
                                  [this, alive = std::weak_ptr<int>(m_lifetime)] {
                                      if (!alive.expired()) {
                                          playFrom(0);
                                      }
                                  });
        } else if (onFinished) {
            onFinished();
        }
        return;
    }
    const Scenario::Event& event = m_scenario.events[index];
    m_scheduler.postAfter(milliseconds(event.at - previous),
                          [this, alive = std::weak_ptr<int>(m_lifetime), index] {
                              if (alive.expired()) {
                                  return;
                              }
                              apply(m_scenario.events[index].change);
                              playFrom(index + 1);
                          });
}

void ScenarioPlayer::apply(const Scenario::Change& change)
{
    std::visit(
        Overloaded{
            [this](const Scenario::BluetoothChange& c) { m_world.setBluetoothState(c.state); },
            [this](const Scenario::AuthorizationChange& c) { m_world.setAuthorization(c.status); },
            [this](const Scenario::PositionChange& c) { m_world.updatePositions({c.position}); },
            [this](const Scenario::Advertisement& c) {
                m_repeating.remove(c.id);
                m_world.advertise(c.id, c.name, c.rssi, c.state);
                if (c.every) {
                    const quint64 generation = m_nextGeneration++;
                    m_repeating.insert(c.id, Repeating{c, generation});
                    advertiseAgain(c.id, generation);
                }
            },
            [this](const Scenario::NameChange& c) { m_world.rename(c.id, c.name); },
            [this](const Scenario::Silence& c) { m_repeating.remove(c.id); },
        },
        change);
}

void ScenarioPlayer::advertiseAgain(const QUuid& id, quint64 generation)
{
    m_scheduler.postAfter(milliseconds(*m_repeating.value(id).advertisement.every),
                          [this, alive = std::weak_ptr<int>(m_lifetime), id, generation] {
                              if (alive.expired()) {
                                  return;
                              }
                              const auto found = m_repeating.constFind(id);
                              if (found == m_repeating.cend() || found->generation != generation) {
                                  return;
                              }
                              // The peripheral keeps whatever name it has now.
                              const auto peripheral = m_world.peripheral(id);
                              const Scenario::Advertisement& ad = found->advertisement;
                              m_world.advertise(id, peripheral ? peripheral->name : ad.name,
                                                ad.rssi, peripheral ? peripheral->state : ad.state);
                              advertiseAgain(id, generation);
                          });
}
