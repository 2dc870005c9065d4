// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundManager.h"

#include "BaseUi/Resources.h"
#include "Platform/AudioSession.h"
#include "Platform/Logging.h"

#include <QStringList>

namespace {

void report(const QString& error)
{
    qCWarning(lcAudio, "The sound cannot be played: %s", qUtf8Printable(error));
}

} // namespace

SoundManager::ResourceLookup SoundManager::defaultLookup()
{
    return &Resources::sound;
}

SoundManager::SoundManager(AudioSession& session, AudioFilePlayerFactory& players,
                           ResourceLookup lookup)
    : m_session(session)
    , m_players(players)
    , m_lookup(std::move(lookup))
{}

void SoundManager::playFindSound(std::optional<QString> advertisedName, bool play)
{
    QString error = m_session.prepareForFindSound();
    if (error.isEmpty()) {
        // Only an exact match is the device itself; anything else leaves the choice to the
        // system, so the sound is at least heard nearby.
        std::optional<QString> output;
        if (advertisedName && m_session.availableOutputs().contains(*advertisedName)) {
            output = std::move(advertisedName);
        }
        error = m_session.setPreferredOutput(output);
    }
    if (!error.isEmpty()) {
        report(error);
        return;
    }

    const std::optional<QUrl> file = m_lookup(QStringLiteral("findSound"), QStringLiteral("mp3"));
    if (!file) {
        return;
    }
    std::unique_ptr<AudioFilePlayer> player = m_players.open(*file, &report, &error);
    if (!player) {
        report(error);
        return;
    }
    // The previous player goes here, and its sound with it.
    m_audioPlayer = std::move(player);
    m_audioPlayer->setNumberOfLoops(AudioFilePlayer::untilStopped);
    if (play) {
        m_audioPlayer->play();
    } else {
        m_audioPlayer->stop();
    }
}
