#pragma once

#include "Platform/AudioSession.h"

#include <QAudioDevice>

/// The audio output of a PulseAudio or PipeWire desktop: the media role of the application's
/// streams, which the sound server's policy (ducking, corking, routing on phones) goes by, and
/// the output that players use, one of the server's sinks by the description it shows.
class PulseAudioSession final : public AudioSession
{
public:
    /// Gives every stream the process opens the media role "music", unless the user's
    /// environment names another. It goes through the environment, which only the very start of
    /// the program may change: once other threads run, they may be reading it.
    static void setMediaRole();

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
