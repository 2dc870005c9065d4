// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtAudioFilePlayer.h"

#include "PulseAudioSession.h"

#include <QFile>

// Plays sounds from memory through QMediaPlayer. The factory reads the whole file first, so a
// missing or unreadable one gives no player and a reason, while errors met in playback arrive
// later through the player's signal. Playing from a stop wraps the bytes in a new RepeatingStream
// with the loop count set by then; playing from a pause carries on with the stream in use.
QtAudioFilePlayer::QtAudioFilePlayer(const QUrl& file, QByteArray bytes, const QAudioDevice& output,
                                     AudioFilePlayerFactory::ErrorHandler onError)
    : m_file(file)
    , m_bytes(std::move(bytes))
    , m_output(output)
{
    m_player.setAudioOutput(&m_output);
    if (onError) {
        QObject::connect(&m_player, &QMediaPlayer::errorOccurred, &m_player,
                         [onError = std::move(onError)](QMediaPlayer::Error, const QString& text) {
                             onError(text);
                         });
    }
}

QtAudioFilePlayer::~QtAudioFilePlayer()
{
    m_player.stop();
}

void QtAudioFilePlayer::play()
{
    // A stream is read once: every play from the start reads a new one.
    if (!m_stream || m_player.playbackState() == QMediaPlayer::StoppedState) {
        auto stream = std::make_unique<RepeatingStream>(m_bytes, m_loops);
        // The player moves to the new stream before the assignment below destroys the old one, so
        // it is not left reading a deleted device.
        m_player.setSourceDevice(stream.get(), m_file);
        m_stream = std::move(stream);
    }
    m_player.play();
}

void QtAudioFilePlayer::stop()
{
    m_player.stop();
}

std::unique_ptr<AudioFilePlayer>
QtAudioFilePlayerFactory::open(const QUrl& file, ErrorHandler onError, QString* error)
{
    // QFile reads resources by a colon path: qrc:/a/b.wav becomes :/a/b.wav. A URL that is neither
    // a resource nor a local file gives an empty path, refused below.
    const QString path =
        file.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + file.path() : file.toLocalFile();
    QFile contents(path);
    if (path.isEmpty() || !contents.exists()) {
        if (error) {
            *error = QStringLiteral("No sound file at %1").arg(file.toString());
        }
        return nullptr;
    }
    if (!contents.open(QIODevice::ReadOnly)) {
        if (error) {
            *error =
                QStringLiteral("Cannot read %1: %2").arg(file.toString(), contents.errorString());
        }
        return nullptr;
    }
    return std::make_unique<QtAudioFilePlayer>(file, contents.readAll(), m_session.output(),
                                               std::move(onError));
}
