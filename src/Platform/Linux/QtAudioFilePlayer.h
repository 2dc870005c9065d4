// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/AudioFilePlayer.h"
#include "Platform/Linux/RepeatingStream.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QByteArray>
#include <QMediaPlayer>

class PulseAudioSession;

/// A sound file played by QtMultimedia on one output, chosen when the player is made.
///
/// The player is given the file as a stream of as many copies as it is to play, instead of a
/// loop count: Qt 6.4's GStreamer back end now and then falls silent where it seeks back to the
/// start for a loop, and its FFmpeg back end ignores the count.
class QtAudioFilePlayer final : public AudioFilePlayer
{
public:
    /// Plays `bytes`, the contents of `file`, on `output`.
    QtAudioFilePlayer(const QUrl& file, QByteArray bytes, const QAudioDevice& output,
                      AudioFilePlayerFactory::ErrorHandler onError);
    ~QtAudioFilePlayer() override;
    QtAudioFilePlayer(const QtAudioFilePlayer&) = delete;
    QtAudioFilePlayer& operator=(const QtAudioFilePlayer&) = delete;

    /// Counts from the next `play` after a `stop`, or from the first.
    void setNumberOfLoops(int loops) override { m_loops = loops; }
    void play() override;
    void stop() override;

private:
    QUrl m_file;
    QByteArray m_bytes;
    int m_loops = 0;
    // Declared before the player, which reads it until it is gone.
    std::unique_ptr<RepeatingStream> m_stream;
    QAudioOutput m_output;
    QMediaPlayer m_player;
};

/// Opens QtMultimedia players on the output that `session` prefers at that moment.
class QtAudioFilePlayerFactory final : public AudioFilePlayerFactory
{
public:
    explicit QtAudioFilePlayerFactory(const PulseAudioSession& session)
        : m_session(session)
    {}

    /// Refuses a file that cannot be read; one that cannot be decoded is reported when it plays.
    std::unique_ptr<AudioFilePlayer> open(const QUrl& file, ErrorHandler onError,
                                          QString* error) override;

private:
    const PulseAudioSession& m_session;
};
