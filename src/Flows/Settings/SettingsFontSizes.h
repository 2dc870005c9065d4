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

/// Questions of the questions-and-answers screen: 18 points in German, else 20.
inline qreal question(const QString& languageCode)
{
    return languageCode == QLatin1String("de") ? 18 : 20;
}

} // namespace SettingsFontSizes
