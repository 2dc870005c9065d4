// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Logging.h"

// Information and up are on by default; debug is off.
Q_LOGGING_CATEGORY(lcRadio, "wendlebrook.radio", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPositions, "wendlebrook.positions", QtInfoMsg)
Q_LOGGING_CATEGORY(lcStore, "wendlebrook.store", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSettings, "wendlebrook.settings", QtInfoMsg)
Q_LOGGING_CATEGORY(lcNotifications, "wendlebrook.notifications", QtInfoMsg)
Q_LOGGING_CATEGORY(lcMap, "wendlebrook.map", QtInfoMsg)
Q_LOGGING_CATEGORY(lcMail, "wendlebrook.mail", QtInfoMsg)
Q_LOGGING_CATEGORY(lcStrings, "wendlebrook.strings", QtInfoMsg)
Q_LOGGING_CATEGORY(lcWindow, "wendlebrook.window", QtInfoMsg)
Q_LOGGING_CATEGORY(lcRemoteConfig, "wendlebrook.remoteconfig", QtInfoMsg)
Q_LOGGING_CATEGORY(lcGeocoder, "wendlebrook.geocoder", QtInfoMsg)
Q_LOGGING_CATEGORY(lcAudio, "wendlebrook.audio", QtInfoMsg)
