// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QString>
#include <QStringList>
#include <QUuid>

/// What the user asked for on the command line.
struct LaunchOptions
{
    /// Folder for the database and the settings file; empty for the standard locations.
    QString dataDir{};
    /// Play the built-in scenario on the simulated radio and positions.
    bool demo = false;
    /// Play this scenario file on the simulated radio and positions.
    QString scenarioPath{};
    /// Replay this NMEA track as the phone's positions, with the real radio.
    QString nmeaPath{};
    /// Print the device list to the terminal instead of opening the window.
    bool list = false;
    /// Print each device list as one JSON object (implies `list`).
    bool json = false;
    /// With `list`: follow this device and print its signal and trend instead of the list.
    std::optional<QUuid> findDevice{};
    /// Keep scanning and watching for left-behind devices with no window.
    bool background = false;
    /// Stop after this many seconds.
    std::optional<double> seconds{};
    /// Stop once a scenario that does not repeat has played to its end.
    bool exitWhenScenarioEnds = false;
    /// Play a sine tone of this many hertz instead of starting the application.
    std::optional<double> toneHz{};
    /// With `toneHz`: write the tone, `seconds` long, to this WAV file instead of playing it.
    QString toneOutput{};
    /// Draw the map from this MBTiles file instead of the web.
    QString tilesPath{};
    /// Open the window on the map tab with this device chosen, if it is a saved device.
    std::optional<QUuid> mapDevice{};

    bool simulated() const { return demo || !scenarioPath.isEmpty(); }
    /// The arguments that open the window on the map of `device`, over the same data, radio,
    /// positions and tiles as these options.
    QStringList windowOnMap(const QUuid& device) const;
};

/// The outcome of reading the command line: options to run with, or an exit with a message.
struct CommandLine
{
    LaunchOptions options;
    /// Set when the program should print `message` and stop with this status instead of running.
    std::optional<int> exitCode;
    QString message;

    static CommandLine parse(const QStringList& arguments);
};
