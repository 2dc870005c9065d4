#include "Models/Localizable.h"

#include <QFile>
#include <QLocale>
#include <QSet>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

struct Message
{
    QString id;
    QString source;
};

QList<Message> stringTable()
{
    QFile file(QStringLiteral(WENDLEBROOK_SOURCE_DIR "/resources/translations/Localizable_en.ts"));
    if (!file.open(QIODevice::ReadOnly)) {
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
            messages.append({xml.attributes().value(QLatin1String("id")).toString(), {}});
        } else if (xml.name() == u"source" && !messages.isEmpty()) {
            messages.last().source = xml.readElementText();
        }
    }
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
        EXPECT_EQ(Localizable::text(message.id.toUtf8().constData()), message.source)
            << message.id.toStdString();
    }
}

TEST(Localizable, KeepsLineBreaksAndBlanksOfTheTexts)
{
    EXPECT_EQ(Localizable::text("onboarding.first"), QStringLiteral("Find your \nlost devices"));
    EXPECT_TRUE(Localizable::text("settings.shareText").endsWith(QLatin1String(": ")));
    EXPECT_EQ(Localizable::text("scanner.online"), QStringLiteral("Online"));
}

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

} // namespace
