// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <list>
#include <optional>

#include <QHash>
#include <QList>
#include <QSet>
#include <QUuid>

/// When each peripheral the radio reported was last heard, and which of them to forget, so that a
/// crowd of rotating addresses cannot grow the application's memory for ever: an unsaved device
/// not heard for `silence`, and beyond `unsavedLimit` unsaved devices the longest unheard. Saved
/// devices are never forgotten. Times are the scheduler's steady uptime.
class UnheardDevicePolicy
{
public:
    using Time = std::chrono::milliseconds;

    static constexpr std::chrono::minutes silence{15};
    static constexpr qsizetype unsavedLimit = 10000;
    /// Sweeps for silent devices are at least this far apart: a crowd costs one a minute.
    static constexpr std::chrono::minutes sweepInterval{1};

    /// Records that `id` was heard at `now`; true when it was not known.
    bool heard(const QUuid& id, Time now);
    /// Takes out the unsaved devices not heard for `silence` at `now`, least recently heard
    /// first. Saved ones stay, and are looked at again after another `silence`, in case they are
    /// no longer saved by then.
    QList<QUuid> takeSilent(Time now, const QSet<QUuid>& saved);
    /// Takes out the longest unheard unsaved devices beyond `unsavedLimit`.
    QList<QUuid> takeBeyondLimit(Time now, const QSet<QUuid>& saved);
    /// False while no more than `unsavedLimit` devices are known, saved or not: then
    /// `takeBeyondLimit` has nothing to take, and the saved devices need not be asked for.
    bool mayBeBeyondLimit() const { return m_entries.size() > unsavedLimit; }
    /// When the next sweep is due after one at `now`; none while no device is known.
    std::optional<Time> nextSweep(Time now) const;

    qsizetype size() const { return m_entries.size(); }
    bool contains(const QUuid& id) const { return m_entries.contains(id); }

private:
    struct Entry
    {
        QUuid id;
        Time heard;
    };
    using Order = std::list<Entry>;

    /// Moves a saved device to the end, as if heard at `now`.
    void keep(Order::iterator entry, Time now);
    void take(Order::iterator entry, QList<QUuid>& taken);

    /// Least recently heard first.
    Order m_order;
    QHash<QUuid, Order::iterator> m_entries;
};
