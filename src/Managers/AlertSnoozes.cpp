// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AlertSnoozes.h"

#include "AppSettings.h"

#include <QJsonDocument>
#include <QJsonObject>

// Keeps put-off alerts in the settings without a cached copy: queries parse the stored texts anew
// through list(), and changes load the list, edit it and write it back whole through save(). Both
// ways of snoozing go through replace(), while heard() drops only an entry that has no end time. A
// timed snooze is not removed when it runs out; it stops counting in snoozed() and nextEnd() and
// stays stored until the device is snoozed again.
void AlertSnoozes::snoozeUntil(const QUuid& device, const QDateTime& until)
{
    replace(Snooze{device, until.toUTC()});
}

void AlertSnoozes::snoozeUntilHeard(const QUuid& device)
{
    replace(Snooze{device, std::nullopt});
}

bool AlertSnoozes::snoozed(const QUuid& device, const QDateTime& now) const
{
    const QList<Snooze> snoozes = list();
    return std::any_of(snoozes.cbegin(), snoozes.cend(), [&](const Snooze& snooze) {
        // The end itself is no longer snoozed: with an end of 12:00, 11:59 waits and 12:00 does
        // not. nextEnd() compares the same way, so an alert is free at the moment it returns.
        return snooze.device == device && (!snooze.until || now < *snooze.until);
    });
}

void AlertSnoozes::heard(const QUuid& device)
{
    QList<Snooze> snoozes = list();
    if (snoozes.removeIf([&device](const Snooze& snooze) {
            return snooze.device == device && !snooze.until;
        }) > 0) {
        save(snoozes);
    }
}

std::optional<QDateTime> AlertSnoozes::nextEnd(const QDateTime& now) const
{
    std::optional<QDateTime> next;
    for (const Snooze& snooze : list()) {
        if (snooze.until && now < *snooze.until && (!next || *snooze.until < *next)) {
            next = snooze.until;
        }
    }
    return next;
}

QList<AlertSnoozes::Snooze> AlertSnoozes::list() const
{
    QList<Snooze> snoozes;
    for (const QString& text : m_settings.snoozedAlerts()) {
        const QJsonObject object = QJsonDocument::fromJson(text.toUtf8()).object();
        Snooze snooze{QUuid::fromString(object.value(QLatin1String("device")).toString()), {}};
        const QJsonValue until = object.value(QLatin1String("until"));
        if (until.isString()) {
            snooze.until = QDateTime::fromString(until.toString(), Qt::ISODateWithMs);
            if (!snooze.until->isValid()) {
                continue;
            }
        } else if (!until.isUndefined()) {
            // An end that is present but no text, such as null or a number, must not pass for a
            // missing one, which would mean a snooze until the device is heard.
            continue;
        }
        if (!snooze.device.isNull()) {
            snoozes.append(snooze);
        }
    }
    return snoozes;
}

void AlertSnoozes::save(const QList<Snooze>& snoozes)
{
    QStringList texts;
    for (const Snooze& snooze : snoozes) {
        QJsonObject object{
            {QStringLiteral("device"), snooze.device.toString(QUuid::WithoutBraces)}};
        if (snooze.until) {
            object.insert(QStringLiteral("until"), snooze.until->toString(Qt::ISODateWithMs));
        }
        texts.append(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
    }
    m_settings.setSnoozedAlerts(texts);
}

void AlertSnoozes::replace(Snooze snooze)
{
    // One entry a device at most: the list grows no longer than the watch list.
    QList<Snooze> snoozes = list();
    snoozes.removeIf([&](const Snooze& old) { return old.device == snooze.device; });
    snoozes.append(std::move(snooze));
    // Entries that list() could not read are not in this list, so writing it also drops them from
    // the settings.
    save(snoozes);
}
