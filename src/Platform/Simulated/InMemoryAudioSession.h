#pragma once

#include "Platform/AudioSession.h"

/// Counts the requests for the playback category; refuses them when `refuses` is set.
class InMemoryAudioSession final : public AudioSession
{
public:
    bool prepareForPlayback() override
    {
        ++playbackRequests;
        return !refuses;
    }

    bool refuses = false;
    int playbackRequests = 0;
};
