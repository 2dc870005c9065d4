// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/CommandLine.h"

#include "TestSupport.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

// Runs argument lists through CommandLine::parse and compares the exit code, the message and the
// options that come back. One table covers single parses, both those that let the program run and
// those that end it. A second one makes a round trip: a watcher's options are turned into
// arguments for a window by windowOnMap, and these are parsed again. Both tables pass their plain
// strings through this helper, which puts the program name in front, as in argv.
QStringList arguments(const std::vector<const char*>& list)
{
    QStringList result{QStringLiteral("wendlebrook")};
    for (const char* argument : list) {
        result.append(QString::fromUtf8(argument));
    }
    return result;
}

// One command line and what parsing it must give. The trailing members have defaults, so a case
// that ends in an error can stop after its message.
struct CommandLineCase
{
    const char* label;
    std::vector<const char*> arguments;
    // No value means that the program goes on to run. In the table, help and version give 0, and
    // arguments that are refused give 1.
    std::optional<int> exitCode;
    // A part of the message, not the whole of it, so the wording around it can change without
    // breaking the case.
    const char* messageContains;
    const char* dataDir = "";
    // Compared only if parsing gives no exit code. A case names just the options it changes; the
    // others keep the defaults of LaunchOptions.
    LaunchOptions expected = {};
};

class CommandLineParse : public ::testing::TestWithParam<CommandLineCase>
{};

// The checks do not stop at the first mismatch, so one failing case shows every option that
// differs.
TEST_P(CommandLineParse, RunsOrExitsWithAMessage)
{
    const CommandLineCase& c = GetParam();
    const CommandLine commandLine = CommandLine::parse(arguments(c.arguments));
    EXPECT_EQ(commandLine.exitCode, c.exitCode) << c.label;
    EXPECT_TRUE(commandLine.message.contains(QString::fromUtf8(c.messageContains)))
        << c.label << ": " << commandLine.message.toStdString();
    // Checked before the branch, so this holds for the cases that exit as well.
    EXPECT_EQ(commandLine.options.dataDir, QString::fromUtf8(c.dataDir)) << c.label;
    // Goes by the code that parsing gave, not by the expected one. If a line that should be
    // refused is accepted, the check of the exit code fails and its options are compared with the
    // defaults too.
    if (!commandLine.exitCode) {
        const LaunchOptions& got = commandLine.options;
        EXPECT_EQ(got.demo, c.expected.demo) << c.label;
        EXPECT_EQ(got.scenarioPath, c.expected.scenarioPath) << c.label;
        EXPECT_EQ(got.nmeaPath, c.expected.nmeaPath) << c.label;
        EXPECT_EQ(got.list, c.expected.list) << c.label;
        EXPECT_EQ(got.json, c.expected.json) << c.label;
        EXPECT_EQ(got.background, c.expected.background) << c.label;
        // The table's 2.5 has an exact binary form, so comparing for equality is enough.
        EXPECT_EQ(got.seconds, c.expected.seconds) << c.label;
        EXPECT_EQ(got.exitWhenScenarioEnds, c.expected.exitWhenScenarioEnds) << c.label;
        EXPECT_EQ(got.findDevice, c.expected.findDevice) << c.label;
        EXPECT_EQ(got.mapDevice, c.expected.mapDevice) << c.label;
    }
}

// Some rules show only when cases are read together. --json alone sets both list and json. --find
// refuses "my buds" with code 1, while --map accepts the same text and opens the window without a
// device; only --map with no value at all is an error. --nmea is refused beside --scenario or
// --demo, in either order. The designated initialisers must follow the order in which
// LaunchOptions declares its members, so a new option goes in at its own place.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineParse,
    ::testing::Values(
        CommandLineCase{"nothing", {}, std::nullopt, "", ""},
        CommandLineCase{"data dir", {"--data-dir", "/tmp/a b"}, std::nullopt, "", "/tmp/a b"},
        CommandLineCase{"data dir with =", {"--data-dir=/tmp/x"}, std::nullopt, "", "/tmp/x"},
        CommandLineCase{"data dir without folder", {"--data-dir"}, 1, "data-dir", ""},
        CommandLineCase{"empty data dir", {"--data-dir", ""}, 1, "needs a folder", ""},
        CommandLineCase{"help", {"--help"}, 0, "--data-dir <dir>", ""},
        CommandLineCase{"version", {"--version"}, 0, "Wendlebrook " WENDLEBROOK_VERSION, ""},
        CommandLineCase{"unknown option", {"--radio"}, 1, "radio", ""},
        CommandLineCase{"stray argument", {"file.json"}, 1, "file.json", ""},
        CommandLineCase{"demo", {"--demo"}, std::nullopt, "", "", {.demo = true}},
        CommandLineCase{
            "scenario listed as json",
            {"--scenario", "walk.json", "--json", "--seconds", "2.5", "--exit-when-scenario-ends"},
            std::nullopt,
            "",
            "",
            {.scenarioPath = QStringLiteral("walk.json"),
             .list = true,
             .json = true,
             .seconds = 2.5,
             .exitWhenScenarioEnds = true}},
        CommandLineCase{
            "list", {"--list", "--demo"}, std::nullopt, "", "", {.demo = true, .list = true}},
        CommandLineCase{"demo and scenario", {"--demo", "--scenario", "x.json"}, 1, "either"},
        CommandLineCase{"nmea track with the list",
                        {"--nmea", "walk.nmea", "--list"},
                        std::nullopt,
                        "",
                        "",
                        {.nmeaPath = QStringLiteral("walk.nmea"), .list = true}},
        CommandLineCase{"nmea without file", {"--nmea"}, 1, "nmea"},
        CommandLineCase{"empty nmea", {"--nmea", ""}, 1, "--nmea needs a file"},
        CommandLineCase{
            "nmea with a scenario", {"--scenario", "x.json", "--nmea", "w.nmea"}, 1, "real radio"},
        CommandLineCase{"nmea with the demo", {"--nmea", "w.nmea", "--demo"}, 1, "real radio"},
        CommandLineCase{"zero seconds", {"--seconds", "0"}, 1, "--seconds"},
        CommandLineCase{"seconds not a number", {"--seconds", "soon"}, 1, "--seconds"},
        CommandLineCase{"exit without scenario", {"--exit-when-scenario-ends"}, 1, "needs"},
        CommandLineCase{"background over a scenario",
                        {"--background", "--scenario", "x.json", "--exit-when-scenario-ends"},
                        std::nullopt,
                        "",
                        "",
                        {.scenarioPath = QStringLiteral("x.json"),
                         .background = true,
                         .exitWhenScenarioEnds = true}},
        CommandLineCase{"background with the list", {"--background", "--json"}, 1, "--background"},
        CommandLineCase{
            "find with the json list",
            {"--find", "6e2b3c1a-0d4f-4b8e-9a51-1c2d3e4f5a6b", "--json", "--demo"},
            std::nullopt,
            "",
            "",
            {.demo = true,
             .list = true,
             .json = true,
             .findDevice = QUuid(QStringLiteral("6e2b3c1a-0d4f-4b8e-9a51-1c2d3e4f5a6b"))}},
        CommandLineCase{"find without a list",
                        {"--find", "6e2b3c1a-0d4f-4b8e-9a51-1c2d3e4f5a6b"},
                        1,
                        "--find goes with --list or --json"},
        CommandLineCase{"find of no identifier",
                        {"--find", "my buds", "--list"},
                        1,
                        "needs a device identifier"},
        CommandLineCase{
            "map of a device",
            {"--map", "6e2b3c1a-0d4f-4b8e-9a51-1c2d3e4f5a6b", "--demo"},
            std::nullopt,
            "",
            "",
            {.demo = true,
             .mapDevice = QUuid(QStringLiteral("6e2b3c1a-0d4f-4b8e-9a51-1c2d3e4f5a6b"))}},
        CommandLineCase{
            "map of no identifier opens the window", {"--map", "my buds"}, std::nullopt, "", ""},
        CommandLineCase{"map of an empty identifier", {"--map="}, std::nullopt, "", ""},
        CommandLineCase{"map without its value", {"--map"}, 1, "map"},
        CommandLineCase{"map in the watcher",
                        {"--map", "6e2b3c1a-0d4f-4b8e-9a51-1c2d3e4f5a6b", "--background"},
                        1,
                        "--map opens the window"},
        CommandLineCase{"map in the list",
                        {"--map", "6e2b3c1a-0d4f-4b8e-9a51-1c2d3e4f5a6b", "--json"},
                        1,
                        "--map opens the window"},
        CommandLineCase{"map with the tone",
                        {"--tone", "440", "--map", "6e2b3c1a-0d4f-4b8e-9a51-1c2d3e4f5a6b"},
                        1,
                        "--tone only plays a tone"}),
    LabelName());

// Options a watcher may have been started with, from which the window's arguments are derived.
struct WindowOnMapCase
{
    const char* label;
    /// The watcher's arguments after `--background`.
    std::vector<const char*> watcher;
};

class WindowOnMap : public ::testing::TestWithParam<WindowOnMapCase>
{};

// Goes through the parser twice instead of comparing argument strings, so windowOnMap may spell
// its arguments in any way that parses back to the same options.
TEST_P(WindowOnMap, OpensTheWindowOverTheWatchersDataOnTheDevice)
{
    std::vector<const char*> watcherArguments{"--background"};
    watcherArguments.insert(watcherArguments.end(), GetParam().watcher.begin(),
                            GetParam().watcher.end());
    const CommandLine watcher = CommandLine::parse(arguments(watcherArguments));
    // Ends the case here, since the options of a refused command line would be no basis for the
    // window's.
    ASSERT_FALSE(watcher.exitCode) << watcher.message.toStdString();
    // New in each run, so the identifier found at the end can only have come through the
    // arguments.
    const QUuid device = QUuid::createUuid();

    // windowOnMap gives the arguments without the program name, which is added here because
    // parsing expects it first.
    const CommandLine window = CommandLine::parse(QStringList{QStringLiteral("wendlebrook")} +
                                                  watcher.options.windowOnMap(device));
    ASSERT_FALSE(window.exitCode) << window.message.toStdString();
    const LaunchOptions& got = window.options;
    const LaunchOptions& expected = watcher.options;
    EXPECT_EQ(got.mapDevice, device);
    // How the watcher runs must not pass to the window. A watcher started with --seconds 60 gives
    // a window without a time limit, and --background beside --map would be refused.
    EXPECT_FALSE(got.background);
    EXPECT_FALSE(got.seconds);
    EXPECT_FALSE(got.exitWhenScenarioEnds);
    // What the watcher works on must pass over unchanged, so that the window shows the same data
    // from the same sources.
    EXPECT_EQ(got.dataDir, expected.dataDir);
    EXPECT_EQ(got.demo, expected.demo);
    EXPECT_EQ(got.scenarioPath, expected.scenarioPath);
    EXPECT_EQ(got.nmeaPath, expected.nmeaPath);
    EXPECT_EQ(got.tilesPath, expected.tilesPath);
}

// Two values are chosen to be misread. If "/tmp/my watch --demo" were split at its spaces, the
// folder would be cut short and demo switched on. "-walk.json" starts with a dash and must still
// arrive as the scenario's path, not as an option.
INSTANTIATE_TEST_SUITE_P(
    Watchers, WindowOnMap,
    ::testing::Values(WindowOnMapCase{"the standard folders", {}},
                      WindowOnMapCase{"a data folder with spaces and a dash",
                                      {"--data-dir", "/tmp/my watch --demo", "--seconds", "60"}},
                      WindowOnMapCase{"the demo", {"--demo"}},
                      WindowOnMapCase{"a scenario to its end",
                                      {"--scenario", "-walk.json", "--exit-when-scenario-ends"}},
                      WindowOnMapCase{"a track and tiles",
                                      {"--nmea", "walk.nmea", "--tiles", "paris.mbtiles"}}),
    LabelName());

} // namespace
