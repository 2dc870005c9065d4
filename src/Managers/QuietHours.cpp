// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuietHours.h"

#include "Platform/SettingsStore.h"
#include "SettingsKeys.h"

namespace {

const QString format = QStringLiteral("HH:mm");

QTime timeOfDay(const SettingsStore& settings, const char* key)
{
    const std::optional<QString> text = settings.string(QString::fromLatin1(key));
    return text ? QTime::fromString(text->trimmed(), format) : QTime();
}

} // namespace

std::optional<QuietHours> QuietHours::read(const SettingsStore& settings)
{
    const QuietHours hours{timeOfDay(settings, SettingsKeys::quietHoursStart),
                           timeOfDay(settings, SettingsKeys::quietHoursEnd)};
    if (!hours.start.isValid() || !hours.end.isValid() || hours.start == hours.end) {
        return std::nullopt;
    }
    return hours;
}

void QuietHours::save(SettingsStore& settings, const std::optional<QuietHours>& hours)
{
    const QString start = QString::fromLatin1(SettingsKeys::quietHoursStart);
    const QString end = QString::fromLatin1(SettingsKeys::quietHoursEnd);
    if (!hours) {
        settings.remove(start);
        settings.remove(end);
        return;
    }
    settings.setString(start, hours->start.toString(format));
    settings.setString(end, hours->end.toString(format));
}

bool QuietHours::contains(const QDateTime& moment) const
{
    const QTime time = moment.toLocalTime().time();
    if (start < end) {
        return start <= time && time < end;
    }
    return time >= start || time < end;
}

QDateTime QuietHours::endAfter(const QDateTime& moment) const
{
    if (!contains(moment)) {
        return moment;
    }
    const QDateTime local = moment.toLocalTime();
    QDateTime ending(local.date(), end, Qt::LocalTime);
    if (ending <= local) {
        ending = ending.addDays(1);
    }
    return ending.toUTC();
}
