// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsSections.h"

#include "Models/Localizable.h"

namespace {

// Fixes which settings stand in each section and in what order, and finds each section's title in
// the string table. The arrays live as long as the program, so the spans that `rows` returns into
// them stay valid.
constexpr std::array feedbackRows = {Settings::faq, Settings::support};
constexpr std::array documentRows = {Settings::privacy, Settings::terms};
constexpr std::array otherRows = {Settings::rate, Settings::share, Settings::distance,
                                  Settings::leftBehind};

} // namespace

std::span<const Settings> rows(SettingsSections section)
{
    switch (section) {
    case SettingsSections::feedback:
        return feedbackRows;
    case SettingsSections::document:
        return documentRows;
    case SettingsSections::other:
        return otherRows;
    }
    // Reached only by a value that is no enumerator: it gives an empty span, so no rows.
    return {};
}

QString title(SettingsSections section)
{
    switch (section) {
    case SettingsSections::feedback:
        return Localizable::text("settings.feedback");
    case SettingsSections::document:
        return Localizable::text("settings.documents");
    case SettingsSections::other:
        return Localizable::text("settings.other");
    }
    return {};
}
