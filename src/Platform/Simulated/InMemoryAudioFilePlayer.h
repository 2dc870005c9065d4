// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/AudioFilePlayer.h"
#include "Platform/Simulated/InMemoryAudioSession.h"

#include <optional>
#include <vector>

/// What became of one player, kept after the player is gone.
struct InMemoryPlayback
{
    QUrl file;
    /// The session's preferred output when the player was opened; none is the system's choice.
    std::optional<QString> output;
    int loops = 0;
    bool playing = false;
    bool released = false;
    AudioFilePlayerFactory::ErrorHandler errorHandler;
};

/// A player that plays nothing: it keeps its state in its record.
class InMemoryAudioFilePlayer final : public AudioFilePlayer
{
public:
    explicit InMemoryAudioFilePlayer(std::shared_ptr<InMemoryPlayback> playback)
        : m_playback(std::move(playback))
    {}
    ~InMemoryAudioFilePlayer() override
    {
        m_playback->playing = false;
        m_playback->released = true;
    }
    InMemoryAudioFilePlayer(const InMemoryAudioFilePlayer&) = delete;
    InMemoryAudioFilePlayer& operator=(const InMemoryAudioFilePlayer&) = delete;

    void setNumberOfLoops(int loops) override { m_playback->loops = loops; }
    void play() override { m_playback->playing = true; }
    void stop() override { m_playback->playing = false; }

private:
    std::shared_ptr<InMemoryPlayback> m_playback;
};

/// Opens in-memory players on the output that `session` prefers, and keeps the record of each
/// in order; refuses with `openError` when that is set.
class InMemoryAudioFilePlayerFactory final : public AudioFilePlayerFactory
{
public:
    explicit InMemoryAudioFilePlayerFactory(const InMemoryAudioSession& session)
        : m_session(session)
    {}

    std::unique_ptr<AudioFilePlayer> open(const QUrl& file, ErrorHandler onError,
                                          QString* error) override
    {
        if (!openError.isEmpty()) {
            if (error) {
                *error = openError;
            }
            return nullptr;
        }
        auto playback = std::make_shared<InMemoryPlayback>();
        playback->file = file;
        playback->output = m_session.preferredOutput;
        playback->errorHandler = std::move(onError);
        opened.push_back(playback);
        return std::make_unique<InMemoryAudioFilePlayer>(std::move(playback));
    }

    /// The players that sound now and repeat until stopped.
    int endlesslyPlaying() const
    {
        int count = 0;
        for (const std::shared_ptr<InMemoryPlayback>& playback : opened) {
            count += playback->playing && playback->loops == AudioFilePlayer::untilStopped;
        }
        return count;
    }

    QString openError;
    std::vector<std::shared_ptr<InMemoryPlayback>> opened;

private:
    const InMemoryAudioSession& m_session;
};
