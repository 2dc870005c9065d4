// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScanSchedule.h"

#include "AppSettings.h"
#include "BluetoothManager.h"
#include "Platform/Scheduler.h"

#include <QtGlobal>

using std::chrono::milliseconds;

// Turns demand, meaning live views held, window in sight and computer asleep, into one of three
// modes, and the mode into on and off calls to the scanner. Changes of view or sight post one
// deferred update, while sleep applies at once. In burst mode `beginBurst` and `endBurst` schedule
// each other through `at`, which ties every step to the current generation and to the schedule's
// lifetime. Modes are tracked without a scanner too, but bursts start only once `drive` has
// supplied one.
ScanBursts ScanBursts::fromSettings(const AppSettings& settings)
{
    ScanBursts bursts;
    bursts.length = settings.backgroundScanLength();
    bursts.period = settings.backgroundScanPeriod();
    return bursts;
}

ScanSchedule::LiveView::LiveView(ScanSchedule& schedule)
    : m_schedule(&schedule)
    , m_alive(schedule.m_lifetime)
{
    ++schedule.m_liveViews;
    schedule.updateSoon();
}

// The source is left with a null schedule, so its destructor does not lower the count a second
// time.
ScanSchedule::LiveView::LiveView(LiveView&& other) noexcept
    : m_schedule(std::exchange(other.m_schedule, nullptr))
    , m_alive(std::move(other.m_alive))
{}

ScanSchedule::LiveView& ScanSchedule::LiveView::operator=(LiveView&& other) noexcept
{
    if (this != &other) {
        // The view held until now gives up its own count first; overwriting it would leave that
        // schedule counting a view nobody holds.
        release();
        m_schedule = std::exchange(other.m_schedule, nullptr);
        m_alive = std::move(other.m_alive);
    }
    return *this;
}

ScanSchedule::LiveView::~LiveView()
{
    release();
}

void ScanSchedule::LiveView::release()
{
    ScanSchedule* schedule = std::exchange(m_schedule, nullptr);
    // A view may outlive its schedule: the weak pointer is tested before the raw one is followed.
    if (schedule && !m_alive.expired()) {
        --schedule->m_liveViews;
        schedule->updateSoon();
    }
}

ScanSchedule::ScanSchedule(Scheduler& scheduler, ScanBursts bursts)
    : m_scheduler(scheduler)
    , m_bursts(bursts)
{}

ScanSchedule::~ScanSchedule() = default;

void ScanSchedule::drive(BluetoothManager& scanner)
{
    m_scanner = &scanner;
    m_mode = wantedMode();
    // The first burst starts with the scanner, as continuous scanning does.
    m_cycleStart = m_scheduler.uptime();
    // Drops steps left from an earlier call, so two burst cycles never run side by side.
    ++m_generation;
    if (m_mode == Mode::bursts) {
        beginBurst(0);
    } else {
        setScanning(m_mode == Mode::continuous);
    }
}

ScanSchedule::LiveView ScanSchedule::showLiveDevices()
{
    return LiveView(*this);
}

void ScanSchedule::setInSight(bool inSight)
{
    if (inSight != m_inSight) {
        m_inSight = inSight;
        updateSoon();
    }
}

void ScanSchedule::setAsleep(bool asleep)
{
    if (asleep != m_asleep) {
        m_asleep = asleep;
        // Before the computer sleeps: the radio must have been told before this returns.
        update();
    }
}

ScanSchedule::Mode ScanSchedule::wantedMode() const
{
    // Sleep outranks held views, which stay counted and take effect again on waking.
    if (m_asleep) {
        return Mode::asleep;
    }
    return m_liveViews > 0 && m_inSight ? Mode::continuous : Mode::bursts;
}

void ScanSchedule::updateSoon()
{
    // Several changes before the posted update runs share it. If one screen's view goes (1 to 0)
    // and another's comes (0 to 1), the update sees 1 and the mode stays.
    if (std::exchange(m_updatePosted, true)) {
        return;
    }
    m_scheduler.post([this, alive = std::weak_ptr<int>(m_lifetime)] {
        if (!alive.expired()) {
            m_updatePosted = false;
            update();
        }
    });
}

void ScanSchedule::update()
{
    const Mode mode = wantedMode();
    if (mode == m_mode) {
        return;
    }
    m_mode = mode;
    // Without this, an `endBurst` still waiting from burst mode would switch off continuous
    // scanning.
    ++m_generation;
    if (m_scanner) {
        switch (mode) {
        case Mode::continuous:
            setScanning(true);
            break;
        case Mode::asleep:
            setScanning(false);
            break;
        case Mode::bursts:
            // From a live screen or from sleep alike, the cycle starts with a burst: what is
            // around now is heard now.
            m_cycleStart = m_scheduler.uptime();
            beginBurst(0);
            break;
        }
    }
    if (onModeChanged) {
        onModeChanged(mode);
    }
}

void ScanSchedule::beginBurst(std::int64_t index)
{
    setScanning(true);
    // No end is scheduled, so scanning stays on until the mode changes. Past this check the period
    // is above the length.
    if (m_bursts.length >= m_bursts.period) {
        return;
    }
    at(m_cycleStart + index * m_bursts.period + m_bursts.length,
       [this, index] { endBurst(index); });
}

void ScanSchedule::endBurst(std::int64_t index)
{
    setScanning(false);
    // After a stall (a loaded machine, a stopped process) the bursts that were missed are
    // skipped, not caught up one after another.
    const milliseconds now = m_scheduler.uptime();
    std::int64_t next = index + 1;
    if (const milliseconds late = now - (m_cycleStart + next * m_bursts.period);
        late > milliseconds(0)) {
        // With a 60 s period, burst 0 ending at 150 s instead of 10 s gives next = 1 and late = 90
        // s; 90 / 60 + 1 adds 2, so burst 3 starts at 180 s.
        next += late / m_bursts.period + 1;
    }
    at(m_cycleStart + next * m_bursts.period, [this, next] { beginBurst(next); });
}

void ScanSchedule::at(milliseconds when, std::function<void()> step)
{
    // A moment already past gives a delay of zero, not a negative one.
    const milliseconds delay = std::max(when - m_scheduler.uptime(), milliseconds(0));
    m_scheduler.postAfter(delay, [this, generation = m_generation, step = std::move(step),
                                  alive = std::weak_ptr<int>(m_lifetime)] {
        // Lifetime is tested first, since reading `m_generation` needs a living schedule.
        if (!alive.expired() && generation == m_generation) {
            step();
        }
    });
}

void ScanSchedule::setScanning(bool scanning)
{
    m_scanning = scanning;
    if (m_scanner) {
        m_scanner->setScanning(scanning);
    }
}
