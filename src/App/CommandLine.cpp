#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace {

constexpr double maximumToneHz = 25000;
constexpr double maximumToneSeconds = 20000;

} // namespace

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
    const QCommandLineOption demoOption(
        QStringLiteral("demo"),
        QStringLiteral("Play a built-in walk with a dozen devices on a simulated radio, in a data "
                       "folder of its own (unless --data-dir is given)."));
    parser.addOption(demoOption);
    const QCommandLineOption scenarioOption(
        QStringLiteral("scenario"),
        QStringLiteral("Play <file> on a simulated radio and positions (the format is in the "
                       "README)."),
        QStringLiteral("file"));
    parser.addOption(scenarioOption);
    const QCommandLineOption nmeaOption(
        QStringLiteral("nmea"),
        QStringLiteral("Take the positions from the NMEA track in <file>, replayed at its own "
                       "pace, instead of the system's positioning service."),
        QStringLiteral("file"));
    parser.addOption(nmeaOption);
    const QCommandLineOption listOption(
        QStringLiteral("list"),
        QStringLiteral("Print the device list in the terminal as it changes, at most once a "
                       "second, instead of opening the window."));
    parser.addOption(listOption);
    const QCommandLineOption jsonOption(
        QStringLiteral("json"),
        QStringLiteral("Like --list, printing each list as one line of JSON."));
    parser.addOption(jsonOption);
    const QCommandLineOption findOption(
        QStringLiteral("find"),
        QStringLiteral("With --list or --json: follow the device with the identifier <id> as the "
                       "find screen does, printing once a second its latest and smoothed signal "
                       "and whether it grows warmer or colder, instead of the list."),
        QStringLiteral("id"));
    parser.addOption(findOption);
    const QCommandLineOption backgroundOption(
        QStringLiteral("background"),
        QStringLiteral("Keep scanning with no window, so that saved devices' positions stay "
                       "current and a device left behind is notified. One such watcher runs per "
                       "data folder."));
    parser.addOption(backgroundOption);
    const QCommandLineOption secondsOption(
        QStringLiteral("seconds"), QStringLiteral("Stop after <n> seconds."), QStringLiteral("n"));
    parser.addOption(secondsOption);
    const QCommandLineOption exitOption(
        QStringLiteral("exit-when-scenario-ends"),
        QStringLiteral("Stop once the scenario has played to its end."));
    parser.addOption(exitOption);
    const QCommandLineOption toneOption(
        QStringLiteral("tone"),
        QStringLiteral("Play the speaker test's sine tone of <hz> hertz (0 to 25000), for "
                       "--seconds or until stopped, instead of opening the window."),
        QStringLiteral("hz"));
    parser.addOption(toneOption);
    const QCommandLineOption outputOption(
        QStringLiteral("output"),
        QStringLiteral("With --tone and --seconds: write the tone to the WAV file <file> (16-bit "
                       "stereo, 44100 Hz) instead of playing it."),
        QStringLiteral("file"));
    parser.addOption(outputOption);
    const QCommandLineOption tilesOption(
        QStringLiteral("tiles"),
        QStringLiteral("Draw the map from the MBTiles <file> instead of fetching tiles from the "
                       "web."),
        QStringLiteral("file"));
    parser.addOption(tilesOption);
    const QCommandLineOption mapOption(
        QStringLiteral("map"),
        QStringLiteral("Open the window on the map with the saved device <id> chosen, as a tap on "
                       "its left-behind notification does. Any other value opens the window as "
                       "usual."),
        QStringLiteral("id"));
    parser.addOption(mapOption);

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
    const auto refuse = [&result](const QString& message) {
        result.exitCode = 1;
        result.message = message + QLatin1Char('\n');
        return result;
    };
    LaunchOptions& options = result.options;
    if (parser.isSet(dataDirOption)) {
        options.dataDir = parser.value(dataDirOption);
        if (options.dataDir.isEmpty()) {
            return refuse(QStringLiteral("--data-dir needs a folder."));
        }
    }
    options.demo = parser.isSet(demoOption);
    if (parser.isSet(scenarioOption)) {
        options.scenarioPath = parser.value(scenarioOption);
        if (options.scenarioPath.isEmpty()) {
            return refuse(QStringLiteral("--scenario needs a file."));
        }
    }
    if (options.demo && !options.scenarioPath.isEmpty()) {
        return refuse(QStringLiteral("Use either --demo or --scenario, not both."));
    }
    if (parser.isSet(nmeaOption)) {
        options.nmeaPath = parser.value(nmeaOption);
        if (options.nmeaPath.isEmpty()) {
            return refuse(QStringLiteral("--nmea needs a file."));
        }
        if (options.simulated()) {
            return refuse(QStringLiteral(
                "--nmea is for the real radio; a scenario brings its own positions."));
        }
    }
    options.json = parser.isSet(jsonOption);
    options.list = parser.isSet(listOption) || options.json;
    if (parser.isSet(findOption)) {
        const QUuid id(parser.value(findOption).trimmed());
        if (id.isNull()) {
            return refuse(QStringLiteral(
                "--find needs a device identifier, such as 0000180d-0000-1000-8000-00805f9b34fb."));
        }
        if (!options.list) {
            return refuse(QStringLiteral("--find goes with --list or --json."));
        }
        options.findDevice = id;
    }
    options.background = parser.isSet(backgroundOption);
    if (options.background && options.list) {
        return refuse(
            QStringLiteral("--background prints no list; use it without --list or --json."));
    }
    if (parser.isSet(secondsOption)) {
        bool ok = false;
        const double seconds = parser.value(secondsOption).toDouble(&ok);
        if (!ok || !(seconds > 0) || seconds > 1e9) {
            return refuse(QStringLiteral("--seconds needs a number of seconds greater than 0."));
        }
        options.seconds = seconds;
    }
    if (parser.isSet(tilesOption)) {
        options.tilesPath = parser.value(tilesOption);
        if (options.tilesPath.isEmpty()) {
            return refuse(QStringLiteral("--tiles needs a file."));
        }
    }
    if (parser.isSet(mapOption)) {
        if (options.list || options.background) {
            return refuse(QStringLiteral(
                "--map opens the window; use it without --list, --json or --background."));
        }
        // Written by the watcher for a device it knows; whatever else comes opens the window.
        const QUuid device(parser.value(mapOption).trimmed());
        if (!device.isNull()) {
            options.mapDevice = device;
        }
    }
    options.exitWhenScenarioEnds = parser.isSet(exitOption);
    if (options.exitWhenScenarioEnds && !options.simulated()) {
        return refuse(QStringLiteral("--exit-when-scenario-ends needs --scenario or --demo."));
    }
    if (parser.isSet(outputOption)) {
        options.toneOutput = parser.value(outputOption);
        if (options.toneOutput.isEmpty()) {
            return refuse(QStringLiteral("--output needs a file."));
        }
        if (!parser.isSet(toneOption)) {
            return refuse(QStringLiteral("--output goes with --tone."));
        }
    }
    if (parser.isSet(toneOption)) {
        bool ok = false;
        const double hz = parser.value(toneOption).toDouble(&ok);
        if (!ok || !(hz >= 0) || hz > maximumToneHz) {
            return refuse(QStringLiteral("--tone needs a frequency from 0 to 25000 hertz."));
        }
        options.toneHz = hz;
        if (options.simulated() || !options.nmeaPath.isEmpty() || options.list ||
            options.background || !options.dataDir.isEmpty() || parser.isSet(mapOption)) {
            return refuse(QStringLiteral(
                "--tone only plays a tone; use it with --seconds and --output alone."));
        }
        if (options.seconds && *options.seconds > maximumToneSeconds) {
            return refuse(QStringLiteral("--tone plays for at most 20000 seconds."));
        }
        if (!options.toneOutput.isEmpty() && !options.seconds) {
            return refuse(QStringLiteral("--output needs --seconds: how long the tone is."));
        }
    }
    return result;
}

QStringList LaunchOptions::windowOnMap(const QUuid& device) const
{
    QStringList arguments;
    // Joined with "=", so that a value that begins with a dash stays a value.
    const auto add = [&arguments](const char* option, const QString& value) {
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
