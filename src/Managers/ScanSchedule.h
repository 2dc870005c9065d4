// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

class BluetoothManager;
class Scheduler;
class AppSettings;

/// How the radio scans while nobody looks at live devices: for `length` at the start of every
/// `period`. A length that fills the period scans without pause.
struct ScanBursts
{
    /// The defaults, overridden by the settings file where it holds sensible values.
    static ScanBursts fromSettings(const AppSettings& settings);

    std::chrono::milliseconds length = std::chrono::seconds(10);
    std::chrono::milliseconds period = std::chrono::seconds(60);
};

/// Decides when the radio scans. Without pause while a screen that shows live devices is on
/// screen and the window is in sight; otherwise in bursts, so that saved devices still get their
/// last-seen place and the left-behind check still runs (what a burst hears stays in range until
/// the next one ends, `RadioRange`), without keeping the radio discovering
/// for hours; not at all while the computer sleeps.
class ScanSchedule
{
public:
    enum class Mode {
        continuous,
        bursts,
        asleep,
    };

    /// Held by whoever shows live devices, for as long as they show them. Scanning goes on
    /// without pause while one is held and the window is in sight.
    class LiveView
    {
    public:
        LiveView(LiveView&& other) noexcept;
        LiveView& operator=(LiveView&& other) noexcept;
        ~LiveView();

    private:
        friend class ScanSchedule;
        explicit LiveView(ScanSchedule& schedule);
        void release();

        ScanSchedule* m_schedule;
        std::weak_ptr<int> m_alive;
    };

    ScanSchedule(Scheduler& scheduler, ScanBursts bursts);
    ~ScanSchedule();
    ScanSchedule(const ScanSchedule&) = delete;
    ScanSchedule& operator=(const ScanSchedule&) = delete;

    /// Starts telling `scanner` when to scan; it must outlive the schedule's use.
    void drive(BluetoothManager& scanner);

    [[nodiscard]] LiveView showLiveDevices();
    /// False while the window is hidden or minimised.
    void setInSight(bool inSight);
    /// Stops scanning at once while the computer sleeps; waking starts again as the demand says.
    void setAsleep(bool asleep);

    Mode mode() const { return m_mode; }
    /// Whether the radio is asked to scan now.
    bool isScanning() const { return m_scanning; }
    const ScanBursts& bursts() const { return m_bursts; }

    /// Told of every change of mode, after it is applied.
    std::function<void(Mode)> onModeChanged;

private:
    Mode wantedMode() const;
    /// Decides after the current work, so that one screen leaving for another is no change.
    void updateSoon();
    void update();
    void beginBurst(std::int64_t index);
    void endBurst(std::int64_t index);
    /// Runs `step` at `when` on the scheduler's clock, unless the mode changes before.
    void at(std::chrono::milliseconds when, std::function<void()> step);
    void setScanning(bool scanning);

    Scheduler& m_scheduler;
    ScanBursts m_bursts;
    BluetoothManager* m_scanner = nullptr;
    int m_liveViews = 0;
    bool m_inSight = true;
    bool m_asleep = false;
    bool m_updatePosted = false;
    Mode m_mode = Mode::bursts;
    bool m_scanning = true;
    /// Bursts begin at whole periods from here, so late timers do not shift them.
    std::chrono::milliseconds m_cycleStart{0};
    /// Steps posted before the latest change of mode are dropped.
    std::uint64_t m_generation = 0;
    std::shared_ptr<int> m_lifetime = std::make_shared<int>();
};
