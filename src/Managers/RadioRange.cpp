// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RadioRange.h"

#include "ScanSchedule.h"

#include <algorithm>

RadioRange::Time RadioRange::lookLength(const ScanBursts& bursts)
{
    const Time look =
        bursts.length < bursts.period ? std::min(bursts.length, continuousLook) : continuousLook;
    return look * 3 / 4;
}

RadioRange::Time RadioRange::limit() const
{
    if (!m_schedule) {
        return continuousLook;
    }
    const ScanBursts& bursts = m_schedule->bursts();
    // A burst as long as its period scans without pause; asleep, the latest look is the last
    // burst before the sleep.
    if (m_schedule->mode() == ScanSchedule::Mode::continuous || bursts.length >= bursts.period) {
        return continuousLook;
    }
    return bursts.period + bursts.length;
}
