// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RepeatingStream.h"

#include <algorithm>
#include <cstring>

// Serves a byte array as a sequential stream, open from construction. The loop count is of the
// copies still to come after the current one: 10 bytes with 2 loops give 30 bytes in all. A
// negative count is never lowered, so the stream does not end.
RepeatingStream::RepeatingStream(QByteArray bytes, int loops, QObject* parent)
    : QIODevice(parent)
    , m_bytes(std::move(bytes))
    , m_loopsLeft(loops)
{
    open(QIODevice::ReadOnly);
}

qint64 RepeatingStream::bytesAvailable() const
{
    const qint64 rest = m_bytes.size() - m_position;
    if (m_bytes.isEmpty()) {
        return QIODevice::bytesAvailable();
    }
    // An endless stream always has at least a whole copy to come.
    const qint64 copies = m_loopsLeft < 0 ? 1 : m_loopsLeft;
    // With 10 bytes, position 4 and 2 loops left this is 6 + 20, plus what QIODevice has already
    // buffered.
    return rest + copies * m_bytes.size() + QIODevice::bytesAvailable();
}

qint64 RepeatingStream::readData(char* data, qint64 maxSize)
{
    qint64 read = 0;
    // One read may span several copies. The empty check keeps an endless stream of no bytes from
    // looping forever.
    while (read < maxSize && !m_bytes.isEmpty()) {
        if (m_position == m_bytes.size()) {
            if (m_loopsLeft == 0) {
                break;
            }
            if (m_loopsLeft > 0) {
                --m_loopsLeft;
            }
            m_position = 0;
        }
        const qint64 count = std::min<qint64>(maxSize - read, m_bytes.size() - m_position);
        std::memcpy(data + read, m_bytes.constData() + m_position, size_t(count));
        read += count;
        m_position += count;
    }
    // A sequential device tells its end by -1.
    return read == 0 && maxSize > 0 ? -1 : read;
}

qint64 RepeatingStream::writeData(const char* /*data*/, qint64 /*size*/)
{
    return -1;
}
