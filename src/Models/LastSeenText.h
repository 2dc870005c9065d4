// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Device.h"

#include <QDateTime>
#include <QString>

/// The difference between two moments broken down in the calendar, each unit taking what the
/// larger ones leave.
struct CalendarDifference
{
    qint64 years = 0;
    qint64 months = 0;
    qint64 weeks = 0;
    qint64 days = 0;
    qint64 hours = 0;
    qint64 minutes = 0;
    qint64 seconds = 0;

    friend bool operator==(const CalendarDifference&, const CalendarDifference&) = default;
};

/// Breaks down the time from the earlier of the two moments to the later one, in local time.
CalendarDifference calendarDifference(const QDateTime& a, const QDateTime& b);

/// "5 minutes ago", "1 week ago", "Online" (under three seconds); a future date reads like a past
/// one.
QString timeAgoText(const QDateTime& date, const QDateTime& now);

/// What a list row shows as last seen: for a device in range (one with a signal), "Online", or
/// "Offline" for a signal under -99 dBm; for one out of range, the time since `lastScanned`
/// when there is one, else "Offline".
QString lastSeenText(const Device& device, const QDateTime& now);
