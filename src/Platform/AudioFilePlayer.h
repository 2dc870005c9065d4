// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

#include <QString>
#include <QUrl>

/// Plays one sound file through the audio session's output. A player that is destroyed falls
/// silent.
class AudioFilePlayer
{
public:
    /// The number of loops that repeats the file until it is stopped.
    static constexpr int untilStopped = -1;

    virtual ~AudioFilePlayer() = default;

    /// How often the file plays again after its first time; `untilStopped` repeats it endlessly.
    virtual void setNumberOfLoops(int loops) = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
};

/// Opens sound files, each in a player of its own.
class AudioFilePlayerFactory
{
public:
    using ErrorHandler = std::function<void(const QString& error)>;

    virtual ~AudioFilePlayerFactory() = default;

    /// A player for `file`, or none with the reason in `error`. `onError` hears what goes wrong
    /// later, from the moment the file is opened: a file that cannot be decoded, an output that
    /// went away.
    virtual std::unique_ptr<AudioFilePlayer> open(const QUrl& file, ErrorHandler onError,
                                                  QString* error) = 0;
};
