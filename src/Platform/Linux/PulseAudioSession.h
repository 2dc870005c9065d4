// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/AudioSession.h"

#include <QAudioDevice>

/// The audio output of a PulseAudio or PipeWire desktop: the output that players use, one of the
/// server's sinks by the description it shows. The streams' media role is set at the program's
/// start (MediaRole).
class PulseAudioSession final : public AudioSession
{
public:
    /// The role was set at start; nothing is left to do.
    bool prepareForPlayback() override;
    QString prepareForFindSound() override;
    QStringList availableOutputs() const override;
    QString setPreferredOutput(const std::optional<QString>& description) override;

    /// The output for a player opened now: the preferred one while it is there, otherwise the
    /// server's default.
    QAudioDevice output() const;

private:
    std::optional<QString> m_preferredOutput;
};
