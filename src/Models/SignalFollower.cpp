// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SignalFollower.h"

// Passes each advertisement with a strength to the filter, the trend and the history, and forgets
// them as time goes on. The filter comes first because the history stores its new value.
void SignalFollower::hear(double seconds, int rssi)
{
    m_latest = rssi;
    // The filter restarts by itself after such a gap; the trend is reset here.
    if (m_lastHeard && seconds - *m_lastHeard >= silentAfterSeconds) {
        m_trend.reset();
    }
    if (!m_filter.add(seconds, rssi)) {
        return;
    }
    m_lastHeard = seconds;
    m_trend.add(seconds, rssi);
    m_history.push_back(SignalSample{seconds, rssi, *m_filter.value()});
    silenceAt(seconds);
}

void SignalFollower::silenceAt(double seconds)
{
    while (!m_history.empty() && seconds - m_history.front().seconds > historySeconds) {
        m_history.pop_front();
    }
    if (m_lastHeard && seconds - *m_lastHeard >= silentAfterSeconds) {
        m_filter.reset();
        m_trend.reset();
    }
}
