// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LastSeenText.h"

#include "Localizable.h"

CalendarDifference calendarDifference(const QDateTime& a, const QDateTime& b)
{
    // Whole years, months and days are counted on the wall-clock dates, which is cheap and keeps
    // a calendar day a day across daylight-saving changes; the rest is measured in real seconds.
    const QDateTime start = std::min(a, b).toLocalTime();
    const QDateTime end = std::max(a, b).toLocalTime();
    const QTime startTime = start.time();
    const QDate endDate = end.date();
    const bool startTimeFitsEndDay = startTime <= end.time();
    const auto fits = [&](const QDate& date) {
        return date < endDate || (date == endDate && startTimeFitsEndDay);
    };
    // The largest n, from an estimate at most a little too large, whose step still fits.
    const auto wholeSteps = [&](qint64 estimate, auto step) {
        qint64 count = std::max<qint64>(estimate, 0);
        while (count > 0 && !fits(step(count))) {
            --count;
        }
        return count;
    };

    CalendarDifference difference;
    QDate cursor = start.date();
    difference.years = wholeSteps(endDate.year() - cursor.year(),
                                  [&](qint64 n) { return cursor.addYears(static_cast<int>(n)); });
    cursor = cursor.addYears(static_cast<int>(difference.years));

    const qint64 monthEstimate =
        (endDate.year() - cursor.year()) * 12 + endDate.month() - cursor.month();
    difference.months =
        wholeSteps(monthEstimate, [&](qint64 n) { return cursor.addMonths(static_cast<int>(n)); });
    cursor = cursor.addMonths(static_cast<int>(difference.months));

    const qint64 days =
        wholeSteps(cursor.daysTo(endDate), [&](qint64 n) { return cursor.addDays(n); });
    difference.weeks = days / 7;
    difference.days = days % 7;
    cursor = cursor.addDays(days);

    const qint64 seconds = std::max<qint64>(QDateTime(cursor, startTime).secsTo(end), 0);
    difference.hours = seconds / 3600;
    difference.minutes = seconds % 3600 / 60;
    difference.seconds = seconds % 60;
    return difference;
}

QString timeAgoText(const QDateTime& date, const QDateTime& now)
{
    const CalendarDifference d = calendarDifference(date, now);
    struct Unit
    {
        qint64 count;
        const char* key;
    };
    // Each text has the plural forms of its language ("1 minute ago", "5 minutes ago").
    const Unit units[] = {
        {d.years, "scanner.agoYears"}, {d.months, "scanner.agoMonths"},
        {d.weeks, "scanner.agoWeeks"}, {d.days, "scanner.agoDays"},
        {d.hours, "scanner.agoHours"}, {d.minutes, "scanner.agoMinutes"},
    };
    // The largest unit that is not zero decides the text.
    for (const Unit& unit : units) {
        if (unit.count > 0) {
            return Localizable::text(unit.key, static_cast<int>(unit.count));
        }
    }
    if (d.seconds < 3) {
        return Localizable::text("scanner.online");
    }
    return Localizable::text("scanner.agoSeconds", static_cast<int>(d.seconds));
}

QString lastSeenText(const Device& device, const QDateTime& now)
{
    // Only a device in range carries a signal: it is online whenever it was last heard.
    if (device.rssi) {
        return Localizable::text(*device.rssi < -99 ? "scanner.offline" : "scanner.online");
    }
    if (device.lastScanned) {
        return timeAgoText(*device.lastScanned, now);
    }
    return Localizable::text("scanner.offline");
}
