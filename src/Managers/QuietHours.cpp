// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuietHours.h"

#include "AppSettings.h"

std::optional<QuietHours> QuietHours::read(const AppSettings& settings)
{
    // Equal times count as off because `contains` would take them for a span past midnight and
    // hold every moment of the day.
    const QuietHours hours{settings.quietHoursStart(), settings.quietHoursEnd()};
    if (!hours.start.isValid() || !hours.end.isValid() || hours.start == hours.end) {
        return std::nullopt;
    }
    return hours;
}

void QuietHours::save(AppSettings& settings, const std::optional<QuietHours>& hours)
{
    // Invalid times remove both.
    settings.setQuietHoursStart(hours ? hours->start : QTime());
    settings.setQuietHoursEnd(hours ? hours->end : QTime());
}

bool QuietHours::contains(const QDateTime& moment) const
{
    const QTime time = moment.toLocalTime().time();
    if (start < end) {
        return start <= time && time < end;
    }
    // Past midnight either side is enough: 22:00 to 07:00 holds 23:30 by the first test and 06:00
    // by the second, but not 07:00.
    return time >= start || time < end;
}

QDateTime QuietHours::endAfter(const QDateTime& moment) const
{
    if (!contains(moment)) {
        return moment;
    }
    const QDateTime local = moment.toLocalTime();
    QDateTime ending(local.date(), end, Qt::LocalTime);
    // With an end of 07:00, 23:30 finds today's end already past and takes tomorrow's; 06:00 keeps
    // today's.
    if (ending <= local) {
        ending = ending.addDays(1);
    }
    return ending.toUTC();
}
