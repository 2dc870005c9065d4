// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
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

/// Prints the message of a command line of `main`'s arguments that ends the program (on standard
/// output for --help and --version, on standard error for a mistake) in the user's language;
/// returns the exit status. Makes the application instance the string table needs: call it
/// while there is none.
int reportExit(int argc, char* argv[]);

/// Runs the terminal view or the watcher; returns the exit status.
int runWindowless(const LaunchOptions& options, int argc, char* argv[]);

/// Runs `wendlebrook` as `main` is called; returns the exit status.
int run(int argc, char* argv[]);

} // namespace Launcher
