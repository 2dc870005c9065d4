#pragma once

#include <optional>

#include <QString>
#include <QStringList>

/// What the user asked for on the command line.
struct LaunchOptions
{
    /// Folder for the database and the settings file; empty for the standard locations.
    QString dataDir;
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
