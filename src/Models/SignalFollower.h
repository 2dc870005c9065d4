// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SignalFilter.h"
#include "SignalTrend.h"

#include <deque>
#include <optional>

/// One advertisement as the signal history keeps it.
struct SignalSample
{
    /// When it was heard, on the follower's steady clock.
    double seconds = 0;
    /// Its signal strength in dBm.
    int rssi = 0;
    /// The smoothed signal after it.
    double smoothed = 0;
};

/// Follows one device's signal through every advertisement: the latest value, the smoothed
/// signal, the trend and the history of the last minute. Silence is noticed by `silenceAt`.
class SignalFollower
{
public:
    /// How much history is kept.
    static constexpr double historySeconds = 60.0;
    /// A device unheard this long is silent: its smoothed signal and trend are forgotten.
    static constexpr double silentAfterSeconds = SignalFilter::restartAfterSeconds;

    /// An advertisement with `rssi` (dBm) heard at `seconds` (a steady clock, increasing). The
    /// radio's "no strength available" changes only the latest value.
    void hear(double seconds, int rssi);
    /// The time is now `seconds`: forgets history older than a minute and, once the device has
    /// been silent long enough, its smoothed signal and trend.
    void silenceAt(double seconds);

    /// The signal of the latest advertisement as the radio reported it; none before the first.
    std::optional<int> latest() const { return m_latest; }
    /// None before the first strength and after a silence.
    std::optional<double> smoothed() const { return m_filter.value(); }
    SignalTrend::Direction direction() const { return m_trend.direction(); }
    SignalTrend::HoldReason holdReason() const { return m_trend.holdReason(); }
    const SignalTrend& trend() const { return m_trend; }
    /// Oldest first; only advertisements with a strength.
    const std::deque<SignalSample>& history() const { return m_history; }

private:
    SignalFilter m_filter;
    SignalTrend m_trend;
    std::deque<SignalSample> m_history;
    std::optional<int> m_latest;
    std::optional<double> m_lastHeard;
};
