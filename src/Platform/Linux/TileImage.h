// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

/// Decodes map tiles that come from outside (a file, a server). A few kilobytes of PNG can
/// declare an image of hundreds of megabytes, so the size is read from the header and checked
/// before a pixel is decoded; only the formats tile sources use are read.
namespace TileImage {

/// The most encoded bytes a tile may have.
constexpr qsizetype maximumBytes = 1024 * 1024;
/// The widest and tallest tile: 256-pixel tiles, and 512-pixel ones for high-density screens.
constexpr int maximumSide = 512;

/// The image in `data`; a null image for anything too large, of another format, or broken.
QImage decode(const QByteArray& data);

} // namespace TileImage
