// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Models/Localizable.h"

#include <QFile>
#include <QLocale>
#include <QSet>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// Checks the app's texts against the English translation source, and the choice of language, text
// direction and time format by locale. The table is parsed from the source tree at run time, so a
// key added there is covered without touching the tests. The locale tests change the process-wide
// default locale, so each saves it first and puts it back at the end; otherwise later tests would
// run in a foreign language.
struct Message
{
    QString id;
    QString source;
    /// The singular and the plural of a text with a number.
    QStringList numerusForms;
};

// Reads the table in one forward pass: a message element opens a new entry, and the source and
// plural forms that follow are filled into the last one. Entries therefore keep the file's order
// and duplicates, which the caller looks for.
QList<Message> stringTable()
{
    QFile file(QStringLiteral(WENDLEBROOK_SOURCE_DIR "/resources/translations/Localizable_en.ts"));
    if (!file.open(QIODevice::ReadOnly)) {
        // The fatal assertions of GoogleTest return without a value and cannot be used in a
        // function that returns a list. The failure is recorded here, and the caller stops on the
        // empty list.
        ADD_FAILURE() << "cannot open " << file.fileName().toStdString();
        return {};
    }
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == u"message") {
            messages.append({xml.attributes().value(QLatin1String("id")).toString(), {}, {}});
        } else if (xml.name() == u"source" && !messages.isEmpty()) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == u"numerusform" && !messages.isEmpty()) {
            messages.last().numerusForms.append(xml.readElementText());
        }
    }
    // The loop also ends on malformed XML, because atEnd() is true after an error. Without this
    // check a table cut off halfway would pass with the entries read so far.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

TEST(Localizable, EveryKeyOfTheTableResolvesToItsDevelopmentText)
{
    const QList<Message> messages = stringTable();
    ASSERT_FALSE(messages.isEmpty());
    QSet<QString> seen;
    for (const Message& message : messages) {
        EXPECT_FALSE(seen.contains(message.id)) << "duplicate key " << message.id.toStdString();
        seen.insert(message.id);
        EXPECT_FALSE(message.source.isEmpty()) << message.id.toStdString();
        // Holds the UTF-8 bytes for the whole iteration, since the pointers from constData() are
        // valid only as long as this array lives.
        const QByteArray key = message.id.toUtf8();
        if (message.numerusForms.isEmpty()) {
            EXPECT_EQ(Localizable::text(key.constData()), message.source) << key.constData();
            continue;
        }
        // English has a singular and a plural, each with the number.
        ASSERT_EQ(message.numerusForms.size(), 2) << key.constData();
        // 21 is there because it ends in 1: some languages use the singular form for it, but
        // English must choose the plural.
        for (const int count : {1, 2, 21}) {
            const QString form = message.numerusForms.value(count == 1 ? 0 : 1);
            EXPECT_TRUE(form.contains(QLatin1String("%n"))) << key.constData();
            // The expected text puts the number in place of %n in a copy of the form, so 2 must
            // yield the second form with "2" in it.
            EXPECT_EQ(Localizable::text(key.constData(), count),
                      QString(form).replace(QLatin1String("%n"), QString::number(count)))
                << key.constData() << " " << count;
        }
    }
}

// Blanks next to a line break or at the end of a text are easily lost when a table is edited or
// parsed, so they are compared literally.
TEST(Localizable, KeepsLineBreaksAndBlanksOfTheTexts)
{
    EXPECT_EQ(Localizable::text("onboarding.first"), QStringLiteral("Find your \nlost devices"));
    EXPECT_TRUE(Localizable::text("settings.shareText").endsWith(QLatin1String(": ")));
    EXPECT_EQ(Localizable::text("scanner.online"), QStringLiteral("Online"));
}

TEST(Localizable, ChoosesTheFirstWantedLanguageThatHasATable)
{
    // English is not in the list, yet it must win when it is wanted before a shipped language, and
    // it is the result when nothing matches. Wanted names may carry a region: "uk-UA" finds "uk".
    const QStringList shipped{QStringLiteral("ar"), QStringLiteral("de"), QStringLiteral("uk")};
    struct Case
    {
        const char* label;
        QStringList wanted;
        const char* chosen;
    };
    const Case cases[] = {
        {"the locale's language", {QStringLiteral("de-DE")}, "de"},
        {"a language without a table is passed over",
         {QStringLiteral("it-IT"), QStringLiteral("uk-UA")},
         "uk"},
        {"English wanted before a shipped one",
         {QStringLiteral("en-GB"), QStringLiteral("de")},
         "en"},
        {"a language alone, right to left", {QStringLiteral("ar")}, "ar"},
        {"none with a table", {QStringLiteral("pt-BR"), QStringLiteral("it")}, "en"},
        {"the C locale", {QStringLiteral("C")}, "en"},
        {"nothing wanted", {}, "en"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Localizable::chooseLanguage(c.wanted, shipped), QString::fromLatin1(c.chosen))
            << c.label;
    }
}

// The fixture table (tests/Models/fixtures/Localizable_he.ts) holds one text, in Hebrew.
TEST(Localizable, UsesTheTableOfTheLanguageWithEnglishWhereItHasNoTextAndItsDirection)
{
    // A default-constructed QLocale is a copy of the current default, so this keeps the locale
    // from before the test.
    const QLocale saved;
    EXPECT_TRUE(Localizable::shippedLanguages().contains(QStringLiteral("he")));
    EXPECT_FALSE(Localizable::shippedLanguages().contains(QStringLiteral("en")));

    Localizable::use(QLocale(QStringLiteral("he_IL")));
    EXPECT_EQ(Localizable::language(), QStringLiteral("he"));
    EXPECT_EQ(Localizable::text("action.done"), QStringLiteral("סיום"));
    // The Hebrew table lacks this key, so the fallback to English works text by text and not for
    // the language as a whole.
    EXPECT_EQ(Localizable::text("action.save"), QStringLiteral("Save"));
    EXPECT_EQ(Localizable::layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(Localizable::languageCode(), QStringLiteral("he"));

    // A language without a table: English, left to right, its locale's numbers and dates.
    Localizable::use(QLocale(QStringLiteral("pt_BR")));
    EXPECT_EQ(Localizable::language(), QStringLiteral("en"));
    EXPECT_EQ(Localizable::text("action.done"), QStringLiteral("Done"));
    EXPECT_EQ(Localizable::layoutDirection(), Qt::LeftToRight);
    // Only the texts fall back to English: the default locale stays Brazilian Portuguese and
    // writes a decimal comma.
    EXPECT_EQ(QLocale().toString(1.5), QStringLiteral("1,5"));

    Localizable::use(saved);
}

// Only the default locale is set here, without Localizable::use, so the code must be taken from
// that locale at the time of the call. The region is dropped: "de_AT" gives "de".
TEST(Localizable, LanguageCodeFollowsTheUserLocale)
{
    const QLocale saved;
    for (const auto& [locale, code] :
         {std::pair{"ru_RU", "ru"}, std::pair{"fr_CA", "fr"}, std::pair{"de_AT", "de"},
          std::pair{"ar_EG", "ar"}, std::pair{"en_GB", "en"}}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        EXPECT_EQ(Localizable::languageCode(), QString::fromLatin1(code)) << locale;
    }
    QLocale::setDefault(saved);
}

TEST(Localizable, TimesAreWrittenShortlyInTheLocalesFormWithoutSeconds)
{
    const QLocale saved;
    // The 30 seconds are deliberate: a format that includes seconds would show them and fail the
    // comparison.
    const QDateTime moment(QDate(2026, 12, 17), QTime(22, 15, 30));
    const struct
    {
        QLocale locale;
        const char* time;
        const char* moment;
    } cases[] = {
        // No language set (LANG=C, as under a service manager) is the case that wrote seconds.
        {QLocale::c(), "22:15", "17 Dec 2026 22:15"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "10:15 PM", "12/17/26 10:15 PM"},
        {QLocale(QLocale::German, QLocale::Germany), "22:15", "17.12.26 22:15"},
    };
    // Some versions of the locale data put a narrow space before "PM", others a plain one.
    const auto plain = [](QString text) {
        return text.replace(QChar(0x202f), QLatin1Char(' ')).toStdString();
    };
    // These checks do not stop the test when they fail, so the loop finishes and the saved locale
    // is restored below even after a mismatch.
    for (const auto& c : cases) {
        QLocale::setDefault(c.locale);
        EXPECT_EQ(plain(Localizable::shortTime(moment.time())), c.time);
        EXPECT_EQ(plain(Localizable::shortDateTime(moment)), c.moment);
    }
    QLocale::setDefault(saved);
}

} // namespace
