// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// How a name from outside (a device's advertised name, a safe place named after one) is put
/// into the application's own sentences: on one line, of bounded length, and with its writing
/// direction kept to itself.
namespace ShownName {

/// Longest name a sentence quotes, in characters as the user sees them.
constexpr int longest = 40;

/// `name` with line breaks, tabs and other control characters as single spaces, trimmed.
QString oneLine(const QString& name);

/// `oneLine(name)`, cut to `longest` characters with an ellipsis, between directional isolates,
/// so that right-to-left marks in it cannot reorder the sentence around it.
QString quoted(const QString& name);

} // namespace ShownName
