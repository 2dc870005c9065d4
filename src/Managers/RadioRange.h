// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

class ScanSchedule;
struct ScanBursts;

/// When a device counts as in range: the radio heard it in its latest look. A burst is a look;
/// scanning without pause looks over the last `continuousLook`. A device that the latest look
/// did not hear is out of range, however long ago it was first heard and whoever else is heard:
/// the scan list shows no signal or distance for it, and it is stamped with no place or time.
/// The left-behind check waits for the same look after the user has gone before it calls a
/// device left behind.
class RadioRange
{
public:
    using Time = std::chrono::milliseconds;

    /// What scanning without pause counts as one look: as long as a default burst.
    static constexpr Time continuousLook = std::chrono::seconds(10);

    /// How long discovery must run after the user has gone for the radio to have looked for a
    /// device: three quarters of a burst, or of `continuousLook` of scanning without pause (and
    /// never more than that). The radio reports itself discovering a moment after a burst starts
    /// (the adapter's answer, a busy processor): a full burst measured strictly would sometimes
    /// never count, and a device left behind would never be told of.
    static Time lookLength(const ScanBursts& bursts);

    /// Scanning without pause, always.
    RadioRange() = default;
    /// Scanning as `schedule` has it at each question; the schedule must outlive the range.
    explicit RadioRange(const ScanSchedule& schedule)
        : m_schedule(&schedule)
    {}

    /// How long ago a device may have been heard and still be in range: `continuousLook` while
    /// the radio scans without pause; in bursts, a period and a burst, so that what the latest
    /// burst heard stays in range until the end of the next one.
    Time limit() const;
    /// Whether a device last heard at `heard` is in range at `now`, both on the scheduler's
    /// uptime.
    bool inRange(Time heard, Time now) const { return now - heard <= limit(); }

private:
    const ScanSchedule* m_schedule = nullptr;
};
