// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PulseAudioSession.h"

#include <QMediaDevices>

bool PulseAudioSession::prepareForPlayback()
{
    return true;
}

QString PulseAudioSession::prepareForFindSound()
{
    // Streams share their connection to the server, whose role is fixed when it opens: a role
    // of its own for the find sound would reach the application's other sounds too. The sound
    // is steered to the lost device by its output instead.
    return {};
}

QStringList PulseAudioSession::availableOutputs() const
{
    QStringList descriptions;
    for (const QAudioDevice& device : QMediaDevices::audioOutputs()) {
        descriptions.append(device.description());
    }
    return descriptions;
}

QString PulseAudioSession::setPreferredOutput(const std::optional<QString>& description)
{
    if (description && !availableOutputs().contains(*description)) {
        return QStringLiteral("No audio output is described as \"%1\"").arg(*description);
    }
    m_preferredOutput = description;
    return {};
}

QAudioDevice PulseAudioSession::output() const
{
    if (m_preferredOutput) {
        for (const QAudioDevice& device : QMediaDevices::audioOutputs()) {
            if (device.description() == *m_preferredOutput) {
                return device;
            }
        }
    }
    return QMediaDevices::defaultAudioOutput();
}
