// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Flows/SpeakerTest/ToneOutputUnit.h"

#include <chrono>
#include <memory>
#include <optional>

class AudioOutputUnitFactory;
class Scheduler;

/// Short beeps on the audio output that come faster the stronger a device's smoothed signal is,
/// like a metal detector's: about one and a half seconds apart far away, about a sixth of a
/// second next to the device. It beeps while it is on and has a signal.
class ProximityBeeper
{
public:
    /// The signal at which the beeps are slowest, and at which they are fastest (dBm): the ends
    /// of the find screen's percentage scale.
    static constexpr double farSignal = -95.0;
    static constexpr double nearSignal = -50.0;
    static constexpr std::chrono::milliseconds farInterval{1500};
    static constexpr std::chrono::milliseconds nearInterval{150};
    /// Short enough that the fastest beeps stay apart.
    static constexpr std::chrono::milliseconds beepLength{60};
    /// A high tone that carries over street noise without being shrill.
    static constexpr double pitchHz = 1760.0;
    /// Half the 16-bit range: clearly heard, well below the find sound's loudness.
    static constexpr double amplitude = 16000.0;

    ProximityBeeper(AudioOutputUnitFactory& units, Scheduler& scheduler);
    ~ProximityBeeper();
    ProximityBeeper(const ProximityBeeper&) = delete;
    ProximityBeeper& operator=(const ProximityBeeper&) = delete;

    void setOn(bool on);
    /// The smoothed signal in dBm; none when the device is silent, which stops the beeps.
    void setSignal(std::optional<double> dbm);

    /// The beeps are running: on, with a signal, and the audio output started.
    bool isBeeping() const { return m_beeping; }
    /// The time from one beep to the next at a smoothed signal of `dbm`: falling evenly on a
    /// logarithmic scale between the far and the near signal, so each step closer is heard alike.
    static std::chrono::milliseconds interval(double dbm);

private:
    void update();
    void beep();

    ToneOutputUnit m_tone;
    Scheduler& m_scheduler;
    bool m_on = false;
    std::optional<double> m_signal;
    bool m_beeping = false;
    bool m_startFailed = false;
    /// Told to each scheduled beep; a beep from before the last stop finds it changed.
    std::shared_ptr<int> m_round = std::make_shared<int>(0);
};
