// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TileImage.h"

#include <QBuffer>
#include <QImageReader>

namespace TileImage {

QImage decode(const QByteArray& data)
{
    if (data.size() > maximumBytes) {
        return {};
    }
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Told by the content, whatever a server or a file says it is.
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg" && format != "webp") {
        return {};
    }
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > maximumSide || size.height() > maximumSide) {
        return {};
    }
    QImage image;
    reader.read(&image);
    return image;
}

} // namespace TileImage
