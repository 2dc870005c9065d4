#pragma once

#include "Platform/AudioSession.h"

/// The audio output of a PulseAudio or PipeWire desktop: the media role of the application's
/// streams, which the sound server's policy (ducking, corking, routing on phones) goes by.
class PulseAudioSession final : public AudioSession
{
public:
    bool prepareForPlayback() override;
};
