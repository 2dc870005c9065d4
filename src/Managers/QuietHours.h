// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QDateTime>
#include <QTime>

class AppSettings;

/// Hours of the day, in local time, in which left-behind alerts wait: from `start` until `end`,
/// past midnight when `end` comes earlier in the day. Kept in the settings as two times of day;
/// off unless both are there, valid and different.
struct QuietHours
{
    QTime start;
    QTime end;

    static std::optional<QuietHours> read(const AppSettings& settings);
    /// None turns quiet hours off.
    static void save(AppSettings& settings, const std::optional<QuietHours>& hours);

    bool contains(const QDateTime& moment) const;
    /// When the quiet hours that hold `moment` end; `moment` itself when they do not hold it.
    QDateTime endAfter(const QDateTime& moment) const;
};
