#pragma once

/// How the application's sound is classed by the system's audio policy.
class AudioSession
{
public:
    virtual ~AudioSession() = default;

    /// Classes the application's sound as media playback, which plays on even when other
    /// applications are silenced; false when the system refused.
    virtual bool prepareForPlayback() = 0;
};
