// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QIODevice>

/// The bytes of a file over and over, read as one stream. A sound file repeated this way is one
/// sound to its decoder, which plays on from one copy into the next without seeking back.
class RepeatingStream final : public QIODevice
{
public:
    /// Opens a stream of `bytes` and `loops` more copies of them, or endless ones when `loops`
    /// is negative.
    RepeatingStream(QByteArray bytes, int loops, QObject* parent = nullptr);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    QByteArray m_bytes;
    int m_loopsLeft;
    qsizetype m_position = 0;
};
