#pragma once

#include "CommandLine.h"

/// What `wendlebrook` does itself: reads the command line, answers --help, --version and its
/// errors, runs the terminal view and the watcher, and hands the window and the tone over to the
/// window program (WindowProgram). It links no GUI library.
namespace Launcher {

/// Names and version that Qt reports (and that the standard locations are derived from).
void setIdentity();

/// The command line of `main`'s arguments.
CommandLine readCommandLine(int argc, char* argv[]);

/// Prints the message of a command line that ends the program (on standard output for --help
/// and --version, on standard error for a mistake); returns the exit status.
int reportExit(const CommandLine& commandLine);

/// Runs the terminal view or the watcher; returns the exit status.
int runWindowless(const LaunchOptions& options, int argc, char* argv[]);

/// Runs `wendlebrook` as `main` is called; returns the exit status.
int run(int argc, char* argv[]);

} // namespace Launcher
