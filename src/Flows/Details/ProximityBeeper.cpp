// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProximityBeeper.h"

#include "Platform/Scheduler.h"

#include <algorithm>
#include <cmath>

ProximityBeeper::ProximityBeeper(AudioOutputUnitFactory& units, Scheduler& scheduler)
    : m_tone(units)
    , m_scheduler(scheduler)
{}

ProximityBeeper::~ProximityBeeper()
{
    ++*m_round;
    m_tone.stopOutput();
}

std::chrono::milliseconds ProximityBeeper::interval(double dbm)
{
    const double nearness = std::clamp((dbm - farSignal) / (nearSignal - farSignal), 0.0, 1.0);
    const double far = static_cast<double>(farInterval.count());
    const double near = static_cast<double>(nearInterval.count());
    return std::chrono::milliseconds(std::llround(far * std::pow(near / far, nearness)));
}

void ProximityBeeper::setOn(bool on)
{
    m_on = on;
    m_startFailed = false;
    update();
}

void ProximityBeeper::setSignal(std::optional<double> dbm)
{
    if (!dbm) {
        m_startFailed = false;
    }
    m_signal = dbm;
    update();
}

void ProximityBeeper::update()
{
    // An output that failed to start is tried again when the beeps are turned on or the device
    // comes back, not at every advertisement, each of which would report the failure anew.
    const bool wanted = m_on && m_signal.has_value() && !m_startFailed;
    if (wanted == m_beeping) {
        return;
    }
    ++*m_round;
    if (!wanted) {
        m_beeping = false;
        m_tone.toneCount.store(0, std::memory_order_relaxed);
        m_tone.stopOutput();
        return;
    }
    m_tone.f0.store(pitchHz, std::memory_order_relaxed);
    m_tone.v0.store(amplitude, std::memory_order_relaxed);
    m_tone.startOutput();
    m_beeping = m_tone.audioRunning();
    m_startFailed = !m_beeping;
    if (m_beeping) {
        beep();
    }
}

void ProximityBeeper::beep()
{
    const double frames = m_tone.sampleRate.load(std::memory_order_relaxed) *
                          std::chrono::duration<double>(beepLength).count();
    m_tone.toneCount.store(static_cast<std::int32_t>(frames), std::memory_order_relaxed);
    // The pace follows the signal as it is at each beep.
    m_scheduler.postAfter(interval(*m_signal),
                          [this, round = *m_round, alive = std::weak_ptr<int>(m_round)] {
                              const auto current = alive.lock();
                              if (current && *current == round && m_beeping) {
                                  beep();
                              }
                          });
}
