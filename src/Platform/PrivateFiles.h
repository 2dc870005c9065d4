// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// The user's files are readable and writable by their owner alone, whatever the umask: they
/// tell where every saved device was last seen.
namespace PrivateFiles {

/// Creates `path` empty and owner-only (0600) when nothing is there; a regular file that is
/// there already is made owner-only. False when there is no such file and none can be made.
bool ensureFile(const QString& path);

/// Makes `path` owner-only if it is a regular file; anything else is left as it is.
void tightenFile(const QString& path);

} // namespace PrivateFiles
