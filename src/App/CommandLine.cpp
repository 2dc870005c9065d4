// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "Models/Localizable.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Turns an argument list into either options to run with or an exit status and a message, without
// printing or ending the process itself. Syntax errors, --help, --version and stray arguments are
// settled first, in that order; only then are values copied into the options, and the first
// conflict found ends the reading. Later checks rely on fields filled by earlier blocks, so the
// blocks cannot be reordered freely. The reverse direction writes a set of options back as
// arguments for a new window.
constexpr double maximumToneHz = 25000;
// Applied to --seconds only when a tone is asked for; other runs may last up to 1e9 seconds.
constexpr double maximumToneSeconds = 20000;

} // namespace

CommandLine CommandLine::parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(Localizable::text("commandLine.description"));
    // The parser is run with parse(), which does not act on --help or --version by itself, so both
    // options are kept to be tested below.
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption dataDirOption(QStringLiteral("data-dir"),
                                           Localizable::text("commandLine.dataDir"),
                                           QStringLiteral("dir"));
    parser.addOption(dataDirOption);
    const QCommandLineOption demoOption(QStringLiteral("demo"),
                                        Localizable::text("commandLine.demo"));
    parser.addOption(demoOption);
    const QCommandLineOption scenarioOption(QStringLiteral("scenario"),
                                            Localizable::text("commandLine.scenario"),
                                            QStringLiteral("file"));
    parser.addOption(scenarioOption);
    const QCommandLineOption nmeaOption(
        QStringLiteral("nmea"), Localizable::text("commandLine.nmea"), QStringLiteral("file"));
    parser.addOption(nmeaOption);
    const QCommandLineOption listOption(QStringLiteral("list"),
                                        Localizable::text("commandLine.list"));
    parser.addOption(listOption);
    const QCommandLineOption jsonOption(QStringLiteral("json"),
                                        Localizable::text("commandLine.json"));
    parser.addOption(jsonOption);
    const QCommandLineOption findOption(
        QStringLiteral("find"), Localizable::text("commandLine.find"), QStringLiteral("id"));
    parser.addOption(findOption);
    const QCommandLineOption backgroundOption(QStringLiteral("background"),
                                              Localizable::text("commandLine.background"));
    parser.addOption(backgroundOption);
    const QCommandLineOption secondsOption(
        QStringLiteral("seconds"), Localizable::text("commandLine.seconds"), QStringLiteral("n"));
    parser.addOption(secondsOption);
    const QCommandLineOption exitOption(QStringLiteral("exit-when-scenario-ends"),
                                        Localizable::text("commandLine.exitWhenScenarioEnds"));
    parser.addOption(exitOption);
    const QCommandLineOption toneOption(
        QStringLiteral("tone"), Localizable::text("commandLine.tone"), QStringLiteral("hz"));
    parser.addOption(toneOption);
    const QCommandLineOption outputOption(
        QStringLiteral("output"), Localizable::text("commandLine.output"), QStringLiteral("file"));
    parser.addOption(outputOption);
    const QCommandLineOption tilesOption(
        QStringLiteral("tiles"), Localizable::text("commandLine.tiles"), QStringLiteral("file"));
    parser.addOption(tilesOption);
    const QCommandLineOption mapOption(QStringLiteral("map"), Localizable::text("commandLine.map"),
                                       QStringLiteral("id"));
    parser.addOption(mapOption);

    CommandLine result;
    // An unknown option or a missing value fails here. As this comes before the help test, a
    // mistake wins: --help with an unknown option ends with status 1, not with the help text.
    if (!parser.parse(arguments)) {
        result.exitCode = 1;
        result.message = parser.errorText() + QLatin1Char('\n') +
                         Localizable::text("commandLine.tryHelp") + QLatin1Char('\n');
        return result;
    }
    if (parser.isSet(helpOption)) {
        result.exitCode = 0;
        // Without an application instance Qt cannot name the program itself.
        const QString program =
            QFileInfo(arguments.value(0, QStringLiteral("wendlebrook"))).fileName();
        result.message = parser.helpText().replace(QLatin1String("<executable_name>"), program);
        // With an application instance Qt names the program by its whole path.
        if (QCoreApplication::instance()) {
            // For example, a usage line that begins with /usr/bin/wendlebrook then begins with
            // wendlebrook, the same as without an instance.
            result.message.replace(QCoreApplication::arguments().value(0), program);
        }
        return result;
    }
    if (parser.isSet(versionOption)) {
        result.exitCode = 0;
        // Both values are static Qt properties that must be set before parsing; Launcher::run
        // calls setIdentity ahead of its first reading for this.
        result.message = QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                       QCoreApplication::applicationVersion());
        return result;
    }
    // The program name does not count as positional. With several stray arguments only the first
    // is named.
    if (!parser.positionalArguments().isEmpty()) {
        result.exitCode = 1;
        result.message = Localizable::text("commandLine.unexpectedArgument")
                             .arg(parser.positionalArguments().constFirst()) +
                         QLatin1Char('\n') + Localizable::text("commandLine.tryHelp") +
                         QLatin1Char('\n');
        return result;
    }
    // Returns a copy of the result, in which the options read so far stay filled. Callers must
    // therefore look at exitCode before they use the options.
    const auto refuse = [&result](const QString& message) {
        result.exitCode = 1;
        result.message = message + QLatin1Char('\n');
        return result;
    };
    LaunchOptions& options = result.options;
    if (parser.isSet(dataDirOption)) {
        options.dataDir = parser.value(dataDirOption);
        // isSet tells "not given" from "given empty". Without this check, --data-dir= would pass
        // for a request for the standard locations.
        if (options.dataDir.isEmpty()) {
            return refuse(
                Localizable::text("commandLine.needsFolder").arg(QLatin1String("--data-dir")));
        }
    }
    options.demo = parser.isSet(demoOption);
    if (parser.isSet(scenarioOption)) {
        options.scenarioPath = parser.value(scenarioOption);
        if (options.scenarioPath.isEmpty()) {
            return refuse(
                Localizable::text("commandLine.needsFile").arg(QLatin1String("--scenario")));
        }
    }
    // Either one alone makes simulated() true, so this is the one place that keeps them apart.
    if (options.demo && !options.scenarioPath.isEmpty()) {
        return refuse(Localizable::text("commandLine.demoOrScenario"));
    }
    if (parser.isSet(nmeaOption)) {
        options.nmeaPath = parser.value(nmeaOption);
        if (options.nmeaPath.isEmpty()) {
            return refuse(Localizable::text("commandLine.needsFile").arg(QLatin1String("--nmea")));
        }
        // simulated() reads demo and scenarioPath, so this has to stay below the blocks that fill
        // them.
        if (options.simulated()) {
            return refuse(Localizable::text("commandLine.nmeaWithScenario"));
        }
    }
    options.json = parser.isSet(jsonOption);
    // From here on, testing list covers --json as well.
    options.list = parser.isSet(listOption) || options.json;
    if (parser.isSet(findOption)) {
        const QUuid id(parser.value(findOption).trimmed());
        // QUuid gives a null id for text it cannot read, so a mistyped id is refused here instead
        // of being followed in vain.
        if (id.isNull()) {
            return refuse(Localizable::text("commandLine.findNeedsId"));
        }
        if (!options.list) {
            return refuse(Localizable::text("commandLine.findWithList"));
        }
        options.findDevice = id;
    }
    options.background = parser.isSet(backgroundOption);
    // --background with --json is refused too, because json has already switched list on.
    if (options.background && options.list) {
        return refuse(Localizable::text("commandLine.backgroundWithList"));
    }
    if (parser.isSet(secondsOption)) {
        bool ok = false;
        const double seconds = parser.value(secondsOption).toDouble(&ok);
        if (!ok || !(seconds > 0) || seconds > 1e9) {
            return refuse(Localizable::text("commandLine.secondsNumber"));
        }
        options.seconds = seconds;
    }
    if (parser.isSet(tilesOption)) {
        options.tilesPath = parser.value(tilesOption);
        if (options.tilesPath.isEmpty()) {
            return refuse(Localizable::text("commandLine.needsFile").arg(QLatin1String("--tiles")));
        }
    }
    if (parser.isSet(mapOption)) {
        // The presence of --map decides this, before its value is looked at, so the pair is
        // refused even when the id is unreadable.
        if (options.list || options.background) {
            return refuse(Localizable::text("commandLine.mapInWindow"));
        }
        // Written by the watcher for a device it knows; whatever else comes opens the window.
        const QUuid device(parser.value(mapOption).trimmed());
        // Unlike --find, an unreadable id is no error: mapDevice stays empty and reading goes on.
        if (!device.isNull()) {
            options.mapDevice = device;
        }
    }
    options.exitWhenScenarioEnds = parser.isSet(exitOption);
    if (options.exitWhenScenarioEnds && !options.simulated()) {
        return refuse(Localizable::text("commandLine.exitNeedsScenario"));
    }
    if (parser.isSet(outputOption)) {
        options.toneOutput = parser.value(outputOption);
        if (options.toneOutput.isEmpty()) {
            return refuse(
                Localizable::text("commandLine.needsFile").arg(QLatin1String("--output")));
        }
        // Asks the parser, because toneHz is not filled until the next block.
        if (!parser.isSet(toneOption)) {
            return refuse(Localizable::text("commandLine.outputWithTone"));
        }
    }
    if (parser.isSet(toneOption)) {
        bool ok = false;
        const double hz = parser.value(toneOption).toDouble(&ok);
        // Zero and 25000 are both accepted; -1, "nan" and 25000.5 are refused.
        if (!ok || !(hz >= 0) || hz > maximumToneHz) {
            return refuse(Localizable::text("commandLine.toneFrequency"));
        }
        options.toneHz = hz;
        // --map is tested through the parser, since an unreadable id leaves mapDevice empty and
        // would slip past a test of that field.
        if (options.simulated() || !options.nmeaPath.isEmpty() || options.list ||
            options.background || !options.dataDir.isEmpty() || parser.isSet(mapOption)) {
            return refuse(Localizable::text("commandLine.toneAlone"));
        }
        // A tone of 20000 seconds passes and one of 20001 is refused, though the general limit
        // above allowed it.
        if (options.seconds && *options.seconds > maximumToneSeconds) {
            return refuse(Localizable::text("commandLine.toneLongest"));
        }
        // A tone that is played may go without --seconds, but a file needs a length to be written.
        if (!options.toneOutput.isEmpty() && !options.seconds) {
            return refuse(Localizable::text("commandLine.outputNeedsSeconds"));
        }
    }
    // exitCode is still unset here, which tells the caller to run with the options.
    return result;
}

// Leaves out the terminal, background and timing options; parse would refuse --map together with
// --list or --background. The list has no program name in front, whereas parse expects one as its
// first element.
QStringList LaunchOptions::windowOnMap(const QUuid& device) const
{
    QStringList arguments;
    // Joined with "=", so that a value that begins with a dash stays a value.
    const auto add = [&arguments](const char* option, const QString& value) {
        // Empty values are skipped because parse refuses forms such as --tiles= with nothing after
        // the sign.
        if (!value.isEmpty()) {
            arguments << QString::fromLatin1(option) + QLatin1Char('=') + value;
        }
    };
    add("--data-dir", dataDir);
    if (demo) {
        arguments << QStringLiteral("--demo");
    }
    add("--scenario", scenarioPath);
    add("--nmea", nmeaPath);
    add("--tiles", tilesPath);
    add("--map", device.toString(QUuid::WithoutBraces));
    return arguments;
}
