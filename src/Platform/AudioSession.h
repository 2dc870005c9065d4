// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QString>
#include <QStringList>

/// How the application's sound is classed by the system's audio policy, and which output plays
/// it.
class AudioSession
{
public:
    virtual ~AudioSession() = default;

    /// Classes the application's sound as media playback, which plays on even when other
    /// applications are silenced; false when the system refused.
    virtual bool prepareForPlayback() = 0;

    /// Classes the sound that follows as the find sound: a signal to be heard over other
    /// applications' sound, also through a Bluetooth headset. Stays so until the next
    /// `prepareForPlayback`. Returns an error text, empty when done.
    virtual QString prepareForFindSound() = 0;

    /// The outputs that can play now, each by the description the system shows for it (a
    /// connected Bluetooth headset by its name); empty when the system lists none.
    virtual QStringList availableOutputs() const = 0;

    /// Players opened from now on play through the output with exactly this description, or,
    /// with none, through whichever output the system chooses. Returns an error text, empty when
    /// done.
    virtual QString setPreferredOutput(const std::optional<QString>& description) = 0;
};
