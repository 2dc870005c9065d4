// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Localizable.h"

#include "Platform/Logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTranslator>

namespace Localizable {

namespace {

// Keeps up to two translators on the application: the English table, installed once, and above it
// one for the user's language, which use() swaps. At startup install() has chooseLanguage() match
// the system's languages to the tables in the resources and hands a result other than English to
// use(). Two settings can differ afterwards: Qt's default locale, which shapes dates and numbers,
// and `languageInUse`, which names the table really loaded.
const QString english = QStringLiteral("en");

// The table of the language in use besides English, owned by the application.
QTranslator* userTexts = nullptr;
QString languageInUse = english;

} // namespace

void install()
{
    static bool installed = false;
    if (installed || !QCoreApplication::instance()) {
        return;
    }
    // Set only once an application exists, so a call made too early does not use up the one
    // installation.
    installed = true;
    // Installed first so that it is searched last: the user's language wins where it has a text.
    auto* developmentTexts = new QTranslator(QCoreApplication::instance());
    if (developmentTexts->load(QStringLiteral(":/i18n/Localizable_en.qm"))) {
        QCoreApplication::installTranslator(developmentTexts);
    } else {
        qCWarning(lcStrings,
                  "The string table could not be loaded; keys are shown instead of texts.");
    }
    const QLocale system = QLocale::system();
    const QString chosen = chooseLanguage(system.uiLanguages(), shippedLanguages());
    if (chosen != english) {
        // LANGUAGE may ask for another language than the locale's: dates then follow the texts.
        const QLocale::Language language = QLocale::codeToLanguage(chosen);
        // With German chosen, a system in en_US asks for German with the United States, while one
        // in de_AT keeps its own locale.
        use(system.language() == language ? system : QLocale(language, system.territory()));
    }
}

QStringList shippedLanguages()
{
    // A name with a territory, such as Localizable_pt_BR.qm, does not match and is skipped.
    static const QRegularExpression tableName(QStringLiteral("^Localizable_([a-z]{2,3})\\.qm$"));
    QStringList languages;
    const QStringList files = QDir(QStringLiteral(":/i18n")).entryList(QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const QRegularExpressionMatch match = tableName.match(file);
        if (match.hasMatch() && match.captured(1) != english) {
            languages.append(match.captured(1));
        }
    }
    return languages;
}

QString chooseLanguage(const QStringList& uiLanguages, const QStringList& shipped)
{
    for (const QString& name : uiLanguages) {
        const QLocale::Language language = QLocale(name).language();
        // "C" and names Qt does not know read as no language at all.
        if (language == QLocale::C || language == QLocale::AnyLanguage) {
            continue;
        }
        // The territory is dropped: "de_AT" becomes "de" and finds that table.
        const QString code = QLocale::languageToCode(language);
        // English ends the search although `shipped` need not list it: "en" before "de" gives
        // "en".
        if (code == english || shipped.contains(code)) {
            return code;
        }
    }
    return english;
}

void use(const QLocale& locale)
{
    // Comes before the early return below, so that English too gets its locale's date and number
    // forms.
    QLocale::setDefault(locale);
    if (userTexts) {
        QCoreApplication::removeTranslator(userTexts);
        delete userTexts;
        userTexts = nullptr;
    }
    // Stays English unless the table loads, so that layoutDirection() follows the texts shown, not
    // the locale asked for.
    languageInUse = english;
    const QString code = QLocale::languageToCode(locale.language());
    if (code == english || !QCoreApplication::instance()) {
        return;
    }
    auto* table = new QTranslator(QCoreApplication::instance());
    if (table->load(QStringLiteral(":/i18n/Localizable_%1.qm").arg(code))) {
        QCoreApplication::installTranslator(table);
        userTexts = table;
        languageInUse = code;
    } else {
        delete table;
    }
}

QString language()
{
    return languageInUse;
}

Qt::LayoutDirection layoutDirection()
{
    return QLocale(languageInUse).textDirection();
}

QString text(const char* key)
{
    return qtTrId(key);
}

QString text(const char* key, int count)
{
    return qtTrId(key, count);
}

QString languageCode()
{
    // Read from the default locale, so it differs from language() when use() found no table.
    return QLocale::languageToCode(QLocale().language());
}

QString shortTime(const QTime& time)
{
    const QLocale locale;
    return locale.language() == QLocale::C ? locale.toString(time, QStringLiteral("HH:mm"))
                                           : locale.toString(time, QLocale::ShortFormat);
}

QString shortDateTime(const QDateTime& moment)
{
    const QLocale locale;
    return locale.language() == QLocale::C
               ? locale.toString(moment, QStringLiteral("d MMM yyyy HH:mm"))
               : locale.toString(moment, QLocale::ShortFormat);
}

} // namespace Localizable
