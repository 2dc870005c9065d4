#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

CommandLine CommandLine::parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Wendlebrook finds lost Bluetooth devices: earbuds, headphones, speakers, "
                       "watches, tags and more."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption dataDirOption(
        QStringLiteral("data-dir"),
        QStringLiteral("Keep the saved devices and the settings in <dir> instead of the standard "
                       "locations."),
        QStringLiteral("dir"));
    parser.addOption(dataDirOption);

    CommandLine result;
    if (!parser.parse(arguments)) {
        result.exitCode = 1;
        result.message = parser.errorText() + QStringLiteral("\nTry '--help' for the options.\n");
        return result;
    }
    if (parser.isSet(helpOption)) {
        result.exitCode = 0;
        // Without an application instance Qt cannot name the program itself.
        const QString program =
            QFileInfo(arguments.value(0, QStringLiteral("wendlebrook"))).fileName();
        result.message = parser.helpText().replace(QLatin1String("<executable_name>"), program);
        return result;
    }
    if (parser.isSet(versionOption)) {
        result.exitCode = 0;
        result.message = QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                       QCoreApplication::applicationVersion());
        return result;
    }
    if (!parser.positionalArguments().isEmpty()) {
        result.exitCode = 1;
        result.message = QStringLiteral("Unexpected argument: %1\nTry '--help' for the options.\n")
                             .arg(parser.positionalArguments().constFirst());
        return result;
    }
    if (parser.isSet(dataDirOption)) {
        result.options.dataDir = parser.value(dataDirOption);
        if (result.options.dataDir.isEmpty()) {
            result.exitCode = 1;
            result.message = QStringLiteral("--data-dir needs a folder.\n");
        }
    }
    return result;
}
