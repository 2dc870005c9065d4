// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SignalFilter.h"

#include <cmath>

bool SignalFilter::add(double seconds, int rssi)
{
    if (rssi == noStrength) {
        return false;
    }
    const double elapsed = seconds - m_lastSeconds;
    m_lastSeconds = seconds;
    if (!m_value || elapsed >= restartAfterSeconds) {
        m_value = rssi;
        return true;
    }
    // The weight of a new value grows with the time since the last one, so that many values in
    // a second count as much as one value after a second.
    const double weight = elapsed > 0 ? -std::expm1(-elapsed / timeConstantSeconds) : 0.0;
    *m_value += weight * (rssi - *m_value);
    return true;
}
