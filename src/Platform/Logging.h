// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// Where the application says what it does, by area. Debug messages are for developers and off
// unless QT_LOGGING_RULES turns them on ("wendlebrook.*.debug=true"); warnings, which concern
// the person at the terminal, are on.

/// The remote values (the rating prompt's switch).
Q_DECLARE_LOGGING_CATEGORY(lcRemoteConfig)
/// Streets and cities for the places where devices were seen.
Q_DECLARE_LOGGING_CATEGORY(lcGeocoder)
/// Sounds and the speaker test's tone.
Q_DECLARE_LOGGING_CATEGORY(lcAudio)
