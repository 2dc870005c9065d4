// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Settings.h"

#include <array>
#include <span>

#include <QString>

/// The sections of the settings list, each with its rows.
enum class SettingsSections {
    feedback,
    document,
    other,
};

/// In the order the list shows them.
inline constexpr std::array allSettingsSections = {
    SettingsSections::feedback, SettingsSections::document, SettingsSections::other};

/// The rows of `section`, in order.
std::span<const Settings> rows(SettingsSections section);

/// The section's title as the string table has it; the list shows it in upper case.
QString title(SettingsSections section);
