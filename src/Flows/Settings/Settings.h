// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QString>

class AppSettings;

/// The rows of the settings list.
enum class Settings {
    faq,
    rate,
    support,
    privacy,
    terms,
    share,
    distance,
    leftBehind,
};

/// What one row of the settings list shows. Pictures are resource names.
struct SettingsRowContent
{
    QString image;
    QString title;
    std::optional<QString> subtitle;
    QString chevron;

    bool operator==(const SettingsRowContent&) const = default;
};

/// The content of `row`. The distance row's subtitle names the unit stored in `defaults`, or the
/// default unit when none that can be read is stored.
SettingsRowContent settingsRowContent(Settings row, const AppSettings& settings);
