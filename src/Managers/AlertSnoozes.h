// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QDateTime>
#include <QList>
#include <QUuid>

class AppSettings;

/// Left-behind alerts the user put off, kept in the settings as a list of texts, one JSON
/// object each: a device's alert waits until a time, or until the device is heard again. An entry
/// the application did not write reads as no snooze.
class AlertSnoozes
{
public:
    explicit AlertSnoozes(AppSettings& settings)
        : m_settings(settings)
    {}

    /// Replaces any snooze of `device`.
    void snoozeUntil(const QUuid& device, const QDateTime& until);
    /// Replaces any snooze of `device`.
    void snoozeUntilHeard(const QUuid& device);
    /// Whether the alerts of `device` wait at `now`.
    bool snoozed(const QUuid& device, const QDateTime& now) const;
    /// Ends a snooze until `device` is heard; writes nothing when there is none.
    void heard(const QUuid& device);
    /// The end of the earliest snooze that is still running at `now`.
    std::optional<QDateTime> nextEnd(const QDateTime& now) const;

private:
    struct Snooze
    {
        QUuid device;
        /// None: until the device is heard.
        std::optional<QDateTime> until;
    };

    QList<Snooze> list() const;
    void save(const QList<Snooze>& snoozes);
    void replace(Snooze snooze);

    AppSettings& m_settings;
};
