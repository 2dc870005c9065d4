// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/AudioSession.h"

/// Counts the requests for the playback category, refusing them when `refuses` is set; offers
/// `outputs` and keeps the preferred one. A non-empty error text makes its request fail.
class InMemoryAudioSession final : public AudioSession
{
public:
    bool prepareForPlayback() override
    {
        ++playbackRequests;
        return !refuses;
    }

    QString prepareForFindSound() override
    {
        ++findSoundRequests;
        return findSoundError;
    }

    QStringList availableOutputs() const override { return outputs; }

    QString setPreferredOutput(const std::optional<QString>& description) override
    {
        if (!preferenceError.isEmpty()) {
            return preferenceError;
        }
        // The system knows only the outputs it offers.
        if (description && !outputs.contains(*description)) {
            return QStringLiteral("No audio output is described as \"%1\"").arg(*description);
        }
        preferredOutput = description;
        return {};
    }

    bool refuses = false;
    int playbackRequests = 0;

    int findSoundRequests = 0;
    QString findSoundError;

    QStringList outputs;
    std::optional<QString> preferredOutput;
    QString preferenceError;
};
