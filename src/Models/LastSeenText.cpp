#include "LastSeenText.h"

#include "Localizable.h"

namespace {

// The largest count n of steps with step(start, n) <= end, starting from an estimate that is at
// most one too large.
template <typename Step>
qint64 wholeSteps(const QDateTime& start, const QDateTime& end, qint64 estimate, Step step) {
    qint64 count = std::max<qint64>(estimate, 0);
    while (count > 0 && step(start, count) > end) {
        --count;
    }
    return count;
}

QString counted(qint64 count, const char* key) {
    return QString::number(count) + QLatin1Char(' ') + Localizable::text(key);
}

} // namespace

CalendarDifference calendarDifference(const QDateTime& a, const QDateTime& b) {
    QDateTime cursor = std::min(a, b).toLocalTime();
    const QDateTime end = std::max(a, b).toLocalTime();
    CalendarDifference difference;

    difference.years = wholeSteps(cursor, end, end.date().year() - cursor.date().year(),
                                  [](const QDateTime& from, qint64 n) { return from.addYears(n); });
    cursor = cursor.addYears(difference.years);

    const qint64 monthEstimate = (end.date().year() - cursor.date().year()) * 12 +
                                 end.date().month() - cursor.date().month();
    difference.months = wholeSteps(cursor, end, monthEstimate, [](const QDateTime& from, qint64 n) {
        return from.addMonths(n);
    });
    cursor = cursor.addMonths(difference.months);

    const qint64 days = wholeSteps(cursor, end, cursor.date().daysTo(end.date()),
                                   [](const QDateTime& from, qint64 n) { return from.addDays(n); });
    difference.weeks = days / 7;
    difference.days = days % 7;
    cursor = cursor.addDays(days);

    const qint64 seconds = cursor.secsTo(end);
    difference.hours = seconds / 3600;
    difference.minutes = seconds % 3600 / 60;
    difference.seconds = seconds % 60;
    return difference;
}

QString timeAgoText(const QDateTime& date, const QDateTime& now) {
    const CalendarDifference d = calendarDifference(date, now);
    if (d.years >= 2) {
        return counted(d.years, "scanner.yearsAgo");
    }
    if (d.years == 1) {
        return Localizable::text("scanner.yearAgo");
    }
    if (d.months >= 2) {
        return counted(d.months, "scanner.monthsAgo");
    }
    if (d.months == 1) {
        return Localizable::text("scanner.monthAgo");
    }
    if (d.weeks >= 2) {
        return counted(d.weeks, "scanner.weeksAgo");
    }
    if (d.weeks == 1) {
        return Localizable::text("scanner.weekAgo");
    }
    if (d.days >= 2) {
        return counted(d.days, "scanner.daysAgo");
    }
    if (d.days == 1) {
        return Localizable::text("scanner.dayAgo");
    }
    if (d.hours >= 2) {
        return counted(d.hours, "scanner.hoursAgo");
    }
    if (d.hours == 1) {
        return Localizable::text("scanner.hourAgo");
    }
    if (d.minutes >= 2) {
        return counted(d.minutes, "scanner.minutesAgo");
    }
    if (d.minutes == 1) {
        return Localizable::text("scanner.minuteAgo");
    }
    if (d.seconds < 3) {
        return Localizable::text("scanner.online");
    }
    return counted(d.seconds, "scanner.secondsAgo");
}

QString lastSeenText(const Device& device, const QDateTime& now) {
    if (device.lastScanned) {
        return timeAgoText(*device.lastScanned, now);
    }
    if (!device.rssi || *device.rssi < -99) {
        return Localizable::text("scanner.offline");
    }
    return Localizable::text("scanner.online");
}
