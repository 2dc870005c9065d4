// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <optional>

#include <QHash>
#include <QUuid>

/// Decides whether a watched device was left behind: the user is clearly beyond the radius from
/// where it was last heard (by its own advertisements), on two fixes some time apart, and since
/// the user crossed the radius the radio has looked for it, long enough and in working order,
/// without hearing it: a look of `RadioRange`, after which it is out of range. A stray
/// fix, or a device in a pocket that a scan in bursts has not yet heard, is not enough. Fed
/// fixes and what the radio does, with the time of each; holds no timer, so its caller asks
/// when it likes.
class SeparationPolicy
{
public:
    using Time = std::chrono::milliseconds;

    static constexpr double defaultRadius = 300;

    struct Rules
    {
        /// Metres from the place where the device was last heard.
        double radius = defaultRadius;
        /// The fix that confirms a crossing comes at least this long after the first one.
        Time fixSpacing = std::chrono::seconds(10);
        /// Discovery that runs this long without a break has looked: `RadioRange::lookLength`.
        Time lookLength = std::chrono::seconds(10);
    };

    enum class Standing {
        /// Within the radius, or not yet clearly beyond it on two fixes.
        near,
        /// Clearly beyond it on two fixes; the radio has yet to look.
        away,
        /// Away, and the radio looked and did not hear it.
        leftBehind,
    };

    struct Verdict
    {
        Standing standing = Standing::near;
        /// When the user was first clearly beyond the radius: away or left behind since then.
        Time since{0};
        /// Metres from the device's last-heard place at the latest fix.
        double distance = 0;
    };

    explicit SeparationPolicy(Rules rules);

    const Rules& rules() const { return m_rules; }
    /// The user changed the radius: fixes from now on are measured against it.
    void setRadius(double radius) { m_rules.radius = radius; }

    /// A fix of the user `distance` metres from where device `id` was last heard, within
    /// `accuracy` metres (none: exact). True when it puts the device within the radius.
    bool fix(const QUuid& id, double distance, std::optional<double> accuracy, Time now);
    /// Discovery starts or stops: it looks while it runs with Bluetooth on and the computer
    /// awake.
    void setLooking(bool looking, Time now);
    /// The radio says that its discovery runs; that vouches for a look in which it heard nobody.
    void setRadioHealthy(bool healthy);
    /// The radio heard peripheral `id`: the radio works, and that device is here.
    void heard(const QUuid& id);
    /// Drops what is known of a device no longer watched.
    void forget(const QUuid& id) { m_separations.remove(id); }

    Verdict verdict(const QUuid& id, Time now) const;
    /// When the look under way completes for some device that is not yet judged, if it does:
    /// the next moment a verdict may change without any news.
    std::optional<Time> nextLookCompletion(Time now) const;

private:
    struct Separation
    {
        /// The first fix clearly beyond the radius since the device was last near.
        std::optional<Time> crossed;
        /// A later fix, far enough apart, was clearly beyond it too.
        bool confirmed = false;
        /// The radio has looked since the crossing.
        bool looked = false;
        double distance = 0;
    };

    /// Whether the look under way, until `now`, counts for a crossing at `crossed`.
    bool lookCounts(Time crossed, Time now) const;

    Rules m_rules;
    QHash<QUuid, Separation> m_separations;
    /// When the discovery under way began; none while the radio does not look.
    std::optional<Time> m_lookStart;
    /// The radio heard someone, or said that it discovers, during the look under way.
    bool m_lookVouched = false;
    bool m_healthy = false;
};
