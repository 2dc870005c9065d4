// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Logging.h"

Q_LOGGING_CATEGORY(lcRemoteConfig, "wendlebrook.remoteconfig", QtInfoMsg)
Q_LOGGING_CATEGORY(lcGeocoder, "wendlebrook.geocoder", QtInfoMsg)
Q_LOGGING_CATEGORY(lcAudio, "wendlebrook.audio", QtInfoMsg)
