// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/AudioFilePlayer.h"

#include <functional>
#include <memory>
#include <optional>

#include <QString>
#include <QUrl>

class AudioSession;

/// Makes a lost device ring: plays the find sound in an endless loop, through the device itself
/// when it is an audio output of this computer (a connected Bluetooth headset or speaker is
/// described by its advertised name), and stops it.
class SoundManager
{
public:
    /// Finds a resource by name and type; none when it is missing.
    using ResourceLookup =
        std::function<std::optional<QUrl>(const QString& name, const QString& type)>;

    SoundManager(AudioSession& session, AudioFilePlayerFactory& players,
                 ResourceLookup lookup = defaultLookup());
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    /// Plays the find sound when `play` is set, stops it otherwise. Either way it sets the output
    /// up again and opens a new player, which replaces the previous one and so silences it. A
    /// failure is printed on the console and leaves the previous player as it was.
    void playFindSound(std::optional<QString> advertisedName, bool play);

    /// The player of the last request that got as far as opening one.
    const AudioFilePlayer* audioPlayer() const { return m_audioPlayer.get(); }

private:
    static ResourceLookup defaultLookup();

    AudioSession& m_session;
    AudioFilePlayerFactory& m_players;
    ResourceLookup m_lookup;
    std::unique_ptr<AudioFilePlayer> m_audioPlayer;
};
