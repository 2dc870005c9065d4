// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// Type sizes of the settings screens that are smaller in the languages whose texts run long.
/// Each takes the two-letter code of the user's language.
namespace SettingsFontSizes {

/// Row titles of the settings list: 16 points in Russian and French, else 20.
inline qreal rowTitle(const QString& languageCode)
{
    return languageCode == QLatin1String("ru") || languageCode == QLatin1String("fr") ? 16 : 20;
}

/// The distance row's unit: 16 points in Russian, else 20.
inline qreal rowSubtitle(const QString& languageCode)
{
    return languageCode == QLatin1String("ru") ? 16 : 20;
}

/// The large title of a settings screen: 26 points in German and Russian, whose titles run
/// long, else 32.
inline qreal pageTitle(const QString& languageCode)
{
    return languageCode == QLatin1String("de") || languageCode == QLatin1String("ru") ? 26 : 32;
}

/// Row titles of the left-behind alerts screen, which share a row with a control: 17 points in
/// German, Russian and French, else 20.
inline qreal leftBehindRow(const QString& languageCode)
{
    return languageCode == QLatin1String("de") || languageCode == QLatin1String("ru") ||
                   languageCode == QLatin1String("fr")
               ? 17
               : 20;
}

/// Questions of the questions-and-answers screen: 18 points in German, else 20.
inline qreal question(const QString& languageCode)
{
    return languageCode == QLatin1String("de") ? 18 : 20;
}

} // namespace SettingsFontSizes
