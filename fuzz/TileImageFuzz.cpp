// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Linux/TileImage.h"

#include <cstddef>
#include <cstdint>

// A map tile from a file or a server, any bytes: an image no larger than a tile may be, or none.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QImage image = TileImage::decode(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (image.width() > TileImage::maximumSide || image.height() > TileImage::maximumSide) {
        __builtin_trap();
    }
    return 0;
}
