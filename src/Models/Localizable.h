// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

/// The application's string table. Texts are looked up by key; the development-language texts
/// are the table's engineering English, so a key always has a text.
namespace Localizable {

/// Loads the string table: engineering English, then the language chosen from the system's
/// locale (chooseLanguage), whose locale then also writes dates and numbers. Needs a running
/// QCoreApplication; later calls do nothing.
void install();

/// The languages with a string table of their own besides English ("ar", "de", ...), as the
/// resources hold them.
QStringList shippedLanguages();

/// The first of the user's languages, most wanted first (QLocale::uiLanguages: LANGUAGE, then
/// LC_ALL, LC_MESSAGES, LANG), that is English or one of `shipped`; English when none is.
QString chooseLanguage(const QStringList& uiLanguages, const QStringList& shipped);

/// Shows the texts in `locale`'s language, English where it has none, and writes dates and
/// numbers in `locale`'s form. Changes only what is looked up afterwards.
void use(const QLocale& locale);

/// The language of the texts in use: "en", or one of shippedLanguages().
QString language();

/// The direction the texts in use are read in, which the window's layout follows.
Qt::LayoutDirection layoutDirection();

/// The text of `key` in the user's language.
QString text(const char* key);

/// The text of `key` for the number `count`, in the plural form the language has for it; `%n`
/// in the text is the number (`%Ln` the number in the locale's digits and grouping).
QString text(const char* key, int count);

/// A time of day, and a moment, as the locale writes them shortly: without seconds, which the
/// C locale (no language set) would write.
QString shortTime(const QTime& time);
QString shortDateTime(const QDateTime& moment);

/// Two-letter code of the user's language ("en", "ru", "fr", ...), which some screens use to pick
/// smaller font sizes.
QString languageCode();

} // namespace Localizable
