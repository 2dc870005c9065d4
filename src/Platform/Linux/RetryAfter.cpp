// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RetryAfter.h"

#include <algorithm>

#include <QLocale>

namespace RetryAfter {

namespace {

// More than any server means: the number is cut here before it could overflow.
constexpr qint64 longestSeconds = qint64(10) * 365 * 24 * 3600;

std::optional<QDateTime> httpDate(const QByteArray& value)
{
    // The weekday is left out: Qt refuses one that does not match the date, and a two-digit year
    // is read in the wrong century before it is corrected.
    const QString text = QString::fromLatin1(value).simplified();
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    const QString date =
        comma >= 0 ? text.mid(comma + 1).trimmed() : text.section(QLatin1Char(' '), 1);
    // RFC 9110's preferred form, then the two obsolete ones it still asks recipients to read.
    for (const char* format :
         {"dd MMM yyyy HH:mm:ss 'GMT'", "dd-MMM-yy HH:mm:ss 'GMT'", "MMM d HH:mm:ss yyyy"}) {
        QDateTime parsed = QLocale::c().toDateTime(date, QLatin1String(format));
        if (parsed.isValid()) {
            parsed.setTimeSpec(Qt::UTC);
            // Two-digit years are of this century.
            if (parsed.date().year() < 1970) {
                parsed = parsed.addYears(100);
            }
            return parsed;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::chrono::seconds> parse(const QByteArray& value, const QDateTime& now)
{
    const QByteArray trimmed = value.trimmed();
    if (trimmed.isEmpty()) {
        return std::nullopt;
    }
    if (std::all_of(trimmed.cbegin(), trimmed.cend(),
                    [](char c) { return c >= '0' && c <= '9'; })) {
        // Digits only: a count of seconds, however long.
        qint64 seconds = 0;
        for (const char digit : trimmed) {
            seconds = std::min(seconds * 10 + (digit - '0'), longestSeconds);
        }
        return std::chrono::seconds(seconds);
    }
    if (const std::optional<QDateTime> date = httpDate(trimmed)) {
        return std::chrono::seconds(std::clamp(now.secsTo(*date), qint64(0), longestSeconds));
    }
    return std::nullopt;
}

} // namespace RetryAfter
