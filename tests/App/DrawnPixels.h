// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>
#include <utility>

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>

/// What a grabbed window shows, read pixel by pixel: the checks that tell a drawn item from one
/// that only exists (covered, unpainted, or drawn beneath another's fill). Points and rectangles
/// are in the window's coordinates; the image may be larger by its device pixel ratio.
namespace DrawnPixels {

/// The largest difference of the two colours' red, green and blue, 0 to 255.
inline int distance(const QColor& one, const QColor& other)
{
    return std::max({std::abs(one.red() - other.red()), std::abs(one.green() - other.green()),
                     std::abs(one.blue() - other.blue())});
}

/// The colour drawn at `point`; an invalid colour outside the image.
inline QColor at(const QImage& shot, QPointF point)
{
    const QPoint pixel = (point * shot.devicePixelRatio()).toPoint();
    return shot.rect().contains(pixel) ? shot.pixelColor(pixel) : QColor();
}

/// The share of the pixels in `area` that are drawn within `tolerance` of `colour`.
inline double share(const QImage& shot, const QRectF& area, const QColor& colour, int tolerance)
{
    const qreal ratio = shot.devicePixelRatio();
    const QRect wanted = QRectF(area.topLeft() * ratio, area.size() * ratio).toRect();
    if (wanted.isEmpty()) {
        return 0;
    }
    // What lies outside the window counts as not drawn.
    const QRect pixels = wanted.intersected(shot.rect());
    qsizetype matching = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            matching += distance(shot.pixelColor(x, y), colour) <= tolerance ? 1 : 0;
        }
    }
    return static_cast<double>(matching) / (static_cast<double>(wanted.width()) * wanted.height());
}

/// The share of the opaque pixels of `picture`, drawn with its top left corner at `origin`, that
/// the window shows as the picture has them, within `tolerance`. Edges, where smoothing blends a
/// picture with what lies beneath, are left out, but for a picture of thin lines, which is all
/// edges.
inline double pictureShown(const QImage& shot, QPointF origin, const QImage& picture, int tolerance)
{
    const QImage reference = picture.convertToFormat(QImage::Format_ARGB32);
    const qreal ratio = reference.devicePixelRatio();
    const auto solid = [&](int x, int y) {
        return reference.rect().contains(x, y) && qAlpha(reference.pixel(x, y)) == 255;
    };
    const auto measure = [&](bool inside) {
        qsizetype opaque = 0;
        qsizetype shown = 0;
        for (int y = 0; y < reference.height(); ++y) {
            for (int x = 0; x < reference.width(); ++x) {
                if (!solid(x, y) || (inside && !(solid(x - 1, y) && solid(x + 1, y) &&
                                                 solid(x, y - 1) && solid(x, y + 1)))) {
                    continue;
                }
                ++opaque;
                const QColor drawn = at(shot, origin + QPointF(x, y) / ratio);
                shown +=
                    drawn.isValid() && distance(drawn, reference.pixelColor(x, y)) <= tolerance;
            }
        }
        return std::pair(opaque, shown);
    };
    constexpr qsizetype enoughInside = 16;
    auto [opaque, shown] = measure(true);
    if (opaque < enoughInside) {
        std::tie(opaque, shown) = measure(false);
    }
    return opaque == 0 ? 0 : static_cast<double>(shown) / static_cast<double>(opaque);
}

/// `top` drawn over the opaque `beneath`: what a translucent fill, such as the dimming under a
/// sheet or an alert, leaves of what lies under it.
inline QColor over(const QColor& top, const QColor& beneath)
{
    const double alpha = top.alphaF();
    const auto mix = [alpha](int up, int down) {
        return static_cast<int>(std::lround(up * alpha + down * (1 - alpha)));
    };
    return {mix(top.red(), beneath.red()), mix(top.green(), beneath.green()),
            mix(top.blue(), beneath.blue())};
}

inline QString describe(const QColor& colour)
{
    return colour.isValid() ? colour.name() : QStringLiteral("nothing");
}

} // namespace DrawnPixels
