// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Models/LastSeenText.h"

#include "Models/Device.h"
#include "TestSupport.h"

#include <functional>

#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

// Noon in local time; the test main fixes the zone, so calendar days are the zone's days.
const QDateTime now(QDate(2026, 6, 15), QTime(12, 0));

// One row of the "time ago" table. The moment is stored as a function of the reference time, so a
// row can step back by exact seconds or by calendar days, months and years, whichever its boundary
// is defined in.
struct AgoCase
{
    const char* label;
    std::function<QDateTime(const QDateTime&)> seen;
    const char* text;
};

// Works in milliseconds so that rows can sit just below a limit. The cast drops any fraction of a
// millisecond: if 2.999 * 1000 comes out slightly under 2999, the result is 2998 ms, still below
// the 3 second limit.
QDateTime secondsBefore(const QDateTime& t, double seconds)
{
    return t.addMSecs(-static_cast<qint64>(seconds * 1000));
}

class TimeAgoText : public ::testing::TestWithParam<AgoCase>
{};

// The reference time is passed in rather than read from the clock, so the rows give the same text
// whenever the tests run.
TEST_P(TimeAgoText, FirstRuleThatAppliesAtItsBoundary)
{
    const AgoCase& c = GetParam();
    EXPECT_EQ(timeAgoText(c.seen(now), now), QString::fromUtf8(c.text)) << c.label;
}

constexpr int minute = 60;
constexpr int hour = 60 * minute;
// A fixed 24 hours, not a calendar day. The rows that use it reach back less than a week from
// mid-June, where the zone has no clock change, so the two agree there.
constexpr int day = 24 * hour;

// Rows come in pairs around each limit, and counts are cut, not rounded: 119 seconds is still "1
// minute ago". Weeks last until a whole calendar month has passed, so one second short of 15 May
// to 15 June, 30 days and some hours, reads "4 weeks ago". Eleven months and 29 days before 15
// June 2026 is 16 June 2025, a day short of a year. Future moments read like past ones at the same
// distance, and a moment given in UTC is compared as an instant.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, TimeAgoText,
    ::testing::Values(
        AgoCase{"same moment", [](auto t) { return t; }, "Online"},
        AgoCase{"2.999 s", [](auto t) { return secondsBefore(t, 2.999); }, "Online"},
        AgoCase{"3 s", [](auto t) { return secondsBefore(t, 3); }, "3 seconds ago"},
        AgoCase{"45 s", [](auto t) { return secondsBefore(t, 45); }, "45 seconds ago"},
        AgoCase{"59.999 s", [](auto t) { return secondsBefore(t, 59.999); }, "59 seconds ago"},
        AgoCase{"60 s", [](auto t) { return secondsBefore(t, 60); }, "1 minute ago"},
        AgoCase{"90 s", [](auto t) { return secondsBefore(t, 90); }, "1 minute ago"},
        AgoCase{"119 s", [](auto t) { return secondsBefore(t, 119); }, "1 minute ago"},
        AgoCase{"120 s", [](auto t) { return secondsBefore(t, 120); }, "2 minutes ago"},
        AgoCase{"59 min 59 s", [](auto t) { return secondsBefore(t, hour - 1); }, "59 minutes ago"},
        AgoCase{"1 h", [](auto t) { return secondsBefore(t, hour); }, "1 hour ago"},
        AgoCase{"1 h 59 min", [](auto t) { return secondsBefore(t, 2 * hour - minute); },
                "1 hour ago"},
        AgoCase{"2 h", [](auto t) { return secondsBefore(t, 2 * hour); }, "2 hours ago"},
        AgoCase{"23 h 59 min 59 s", [](auto t) { return secondsBefore(t, day - 1); },
                "23 hours ago"},
        AgoCase{"1 day", [](auto t) { return t.addDays(-1); }, "1 day ago"},
        AgoCase{"1 day 23 h", [](auto t) { return secondsBefore(t, 2 * day - hour); }, "1 day ago"},
        AgoCase{"2 days", [](auto t) { return t.addDays(-2); }, "2 days ago"},
        AgoCase{"6 days 23 h", [](auto t) { return secondsBefore(t, 7 * day - hour); },
                "6 days ago"},
        AgoCase{"7 days", [](auto t) { return t.addDays(-7); }, "1 week ago"},
        AgoCase{"10 days", [](auto t) { return t.addDays(-10); }, "1 week ago"},
        AgoCase{"13 days", [](auto t) { return t.addDays(-13); }, "1 week ago"},
        AgoCase{"14 days", [](auto t) { return t.addDays(-14); }, "2 weeks ago"},
        AgoCase{"1 month less a second", [](auto t) { return t.addMonths(-1).addSecs(1); },
                "4 weeks ago"},
        AgoCase{"1 month", [](auto t) { return t.addMonths(-1); }, "1 month ago"},
        AgoCase{"40 days", [](auto t) { return t.addDays(-40); }, "1 month ago"},
        AgoCase{"2 months", [](auto t) { return t.addMonths(-2); }, "2 months ago"},
        AgoCase{"11 months 29 days", [](auto t) { return t.addMonths(-11).addDays(-29); },
                "11 months ago"},
        AgoCase{"1 year", [](auto t) { return t.addYears(-1); }, "1 year ago"},
        AgoCase{"1 year 11 months", [](auto t) { return t.addYears(-1).addMonths(-11); },
                "1 year ago"},
        AgoCase{"2 years", [](auto t) { return t.addYears(-2); }, "2 years ago"},
        AgoCase{"25 years", [](auto t) { return t.addYears(-25); }, "25 years ago"},
        AgoCase{"45 s in the future", [](auto t) { return t.addSecs(45); }, "45 seconds ago"},
        AgoCase{"3 days in the future", [](auto t) { return t.addDays(3); }, "3 days ago"},
        AgoCase{"same moment in UTC", [](auto t) { return t.toUTC(); }, "Online"}),
    LabelName());

// Dividing elapsed seconds by 24 hours would give "23 hours ago" here. The two assertions come
// first because the case means nothing in a zone without this clock change.
TEST(TimeAgoText, CountsCalendarDaysAcrossADaylightSavingChange)
{
    ASSERT_EQ(QTimeZone::systemTimeZoneId(), QByteArray("Europe/Berlin"));
    // The clocks went forward in the night: 23 hours, but one calendar day.
    const QDateTime before(QDate(2026, 3, 28), QTime(12, 0));
    const QDateTime after(QDate(2026, 3, 29), QTime(12, 0));
    ASSERT_EQ(before.secsTo(after), 23 * hour);
    EXPECT_EQ(timeAgoText(before, after), QStringLiteral("1 day ago"));
}

// Traced from the largest unit down: two years lead to 10 February 2026 and three months to 10
// May, leaving 17 days, which are 2 weeks and 3 days, then 1 hour, 15 minutes and 5 seconds.
TEST(CalendarDifference, EachUnitTakesWhatTheLargerOnesLeave)
{
    const QDateTime earlier(QDate(2024, 2, 10), QTime(8, 30, 15));
    const QDateTime later(QDate(2026, 5, 27), QTime(9, 45, 20));
    const CalendarDifference expected{2, 3, 2, 3, 1, 15, 5};
    EXPECT_EQ(calendarDifference(earlier, later), expected);
    // Swapping the moments must give the same positive parts, which is what lets a future date
    // read like a past one.
    EXPECT_EQ(calendarDifference(later, earlier), expected);
}

// Signal and scan date are optional independently of each other, so the rows can cover each
// combination of present and absent.
struct LastSeenCase
{
    const char* label;
    std::optional<int> rssi;
    std::optional<QDateTime> lastScanned;
    const char* text;
};

class LastSeenText : public ::testing::TestWithParam<LastSeenCase>
{};

// A present signal decides alone between "Online" and "Offline"; the scan date is consulted only
// when there is none.
TEST_P(LastSeenText, SignalFirstThenDate)
{
    const LastSeenCase& c = GetParam();
    Device device(QUuid::createUuid(), QStringLiteral("Buds"), c.rssi);
    device.lastScanned = c.lastScanned;
    EXPECT_EQ(lastSeenText(device, now), QString::fromUtf8(c.text)) << c.label;
}

// The limit lies between -99, still "Online", and -100, already "Offline". At -120 the result
// stays "Offline" even with a date from 3 days ago, so a weak signal does not fall through to "3
// days ago". With neither signal nor date the text is "Offline" too.
INSTANTIATE_TEST_SUITE_P(
    Cases, LastSeenText,
    ::testing::Values(
        LastSeenCase{"in range at -99", -99, std::nullopt, "Online"},
        LastSeenCase{"in range at -100", -100, std::nullopt, "Offline"},
        LastSeenCase{"in range at -30", -30, std::nullopt, "Online"},
        LastSeenCase{"no signal, no date", std::nullopt, std::nullopt, "Offline"},
        LastSeenCase{"saved, out of range", std::nullopt, now.addSecs(-10 * minute),
                     "10 minutes ago"},
        // Only a device in range has a signal, whenever it was last stamped.
        LastSeenCase{"in range, stamped 3 days ago", -40, now.addDays(-3), "Online"},
        LastSeenCase{"in range, stamped 20 seconds ago", -60, now.addSecs(-20), "Online"},
        LastSeenCase{"in range at -120, stamped 3 days ago", -120, now.addDays(-3), "Offline"}),
    LabelName());

} // namespace
