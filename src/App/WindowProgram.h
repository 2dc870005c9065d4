// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// The window and the tone run in a program of their own, installed under libexec, so that the
/// terminal view and the watcher, which `wendlebrook` runs itself, load no GUI library.
/// `wendlebrook` hands over to it with the arguments it was given. Each program finds the other
/// from its own path, the same way in the build tree and in an installed tree.
namespace WindowProgram {

/// The window program for the `wendlebrook` at `launcher`.
QString besideLauncher(const QString& launcher);

/// The `wendlebrook` for the window program at `window`.
QString launcherBeside(const QString& window);

/// The path of this process's own executable, whatever name it was started by. Read once, at
/// the first call: call it at start, so that a package upgrade that replaces the file later
/// still finds the program where it was installed.
QString thisExecutable();

/// The path of the executable that `procLink` (`/proc/PID/exe`) points to. After the file was
/// replaced, by a package upgrade say, the kernel writes " (deleted)" after the path: the path
/// is still where the program is installed, now its new version.
QString executableOf(const QString& procLink);

/// Replaces this process with `program`, given `argv` as it is, its first entry included (a null
/// pointer ends it). Returns only when that fails, with the reason.
QString handOver(const QString& program, char* argv[]);

} // namespace WindowProgram
