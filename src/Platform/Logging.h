// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// Where the application says what it does, one category per area, all of them here. Warnings
// concern the person at the terminal (a file that cannot be read, a value out of range, a
// service that refuses, a sound that cannot be played) and are on. Debug messages are for
// developers and off unless QT_LOGGING_RULES turns them on ("wendlebrook.*.debug=true").

/// The Bluetooth radio: BlueZ, the adapter, discovery.
Q_DECLARE_LOGGING_CATEGORY(lcRadio)
/// Positions: GeoClue, NMEA replay.
Q_DECLARE_LOGGING_CATEGORY(lcPositions)
/// The store of saved devices.
Q_DECLARE_LOGGING_CATEGORY(lcStore)
/// The settings file and the values in it.
Q_DECLARE_LOGGING_CATEGORY(lcSettings)
/// Desktop notifications: devices left behind.
Q_DECLARE_LOGGING_CATEGORY(lcNotifications)
/// The map's tiles.
Q_DECLARE_LOGGING_CATEGORY(lcMap)
/// Mail: the support mail and its attachments.
Q_DECLARE_LOGGING_CATEGORY(lcMail)
/// The string table and the user's language.
Q_DECLARE_LOGGING_CATEGORY(lcStrings)
/// The window and the hand-over from later starts.
Q_DECLARE_LOGGING_CATEGORY(lcWindow)
/// The remote values (the rating prompt's switch).
Q_DECLARE_LOGGING_CATEGORY(lcRemoteConfig)
/// Streets and cities for the places where devices were seen.
Q_DECLARE_LOGGING_CATEGORY(lcGeocoder)
/// Sounds, the audio output and the speaker test's tone.
Q_DECLARE_LOGGING_CATEGORY(lcAudio)
