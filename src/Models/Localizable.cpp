#include "Localizable.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace Localizable {

void install()
{
    static bool installed = false;
    if (installed || !QCoreApplication::instance()) {
        return;
    }
    installed = true;
    // Installed first so that it is searched last: the user's language wins where it has a text.
    auto* developmentTexts = new QTranslator(QCoreApplication::instance());
    if (developmentTexts->load(QStringLiteral(":/i18n/Localizable_en.qm"))) {
        QCoreApplication::installTranslator(developmentTexts);
    } else {
        qWarning("The string table could not be loaded; keys are shown instead of texts.");
    }
    auto* userTexts = new QTranslator(QCoreApplication::instance());
    if (userTexts->load(QLocale(), QStringLiteral("Localizable"), QStringLiteral("_"),
                        QStringLiteral(":/i18n"))) {
        QCoreApplication::installTranslator(userTexts);
    } else {
        delete userTexts;
    }
}

QString text(const char* key)
{
    return qtTrId(key);
}

QString languageCode()
{
    return QLocale::languageToCode(QLocale().language());
}

} // namespace Localizable
