// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CircularTrig.h"

#include <cmath>
#include <numbers>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

namespace CircularTrig {

namespace {

// Converts between points and angles for a circular slider and paints its arcs. Angles run
// clockwise from north, so the code shifts them by a quarter turn to meet Qt's and the sine's
// conventions. Both draw functions take their path from arc(): one strokes it in a single colour,
// the other fills the stroke's outline with a gradient. Both leave the painter's state as they
// found it.
Qt::PenCapStyle penCap(LineCap cap)
{
    switch (cap) {
    case LineCap::round:
        return Qt::RoundCap;
    case LineCap::square:
        return Qt::SquareCap;
    case LineCap::butt:
        break;
    }
    return Qt::FlatCap;
}

/// The arc from `startAngle` clockwise on screen to `endAngle`.
QPainterPath arc(QPointF centre, double radius, double startAngle, double endAngle)
{
    double sweep = endAngle - startAngle;
    // An end before the start wraps past north: from 350 to 10 the sweep is -340, which becomes
    // 20.
    if (sweep < 0) {
        sweep = std::fmod(sweep, 360.0) + 360.0;
    }
    const QRectF square(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // Qt counts degrees from three o'clock, counter-clockwise on screen.
    const double start = 90.0 - startAngle;
    QPainterPath path;
    // Without this move, arcTo would join the path's default position to the arc with a line.
    path.arcMoveTo(square, start);
    path.arcTo(square, start, -sweep);
    return path;
}

} // namespace

double degreesFromNorth(QPointF centre, QPointF point)
{
    const double dx = point.x() - centre.x();
    const double dy = point.y() - centre.y();
    const double distance = std::sqrt(dx * dx + dy * dy);
    double t = std::atan2(dy / distance, dx / distance) + std::numbers::pi / 2;
    // Only directions between west and north are negative here: for dx = dy = -1, atan2 gives -135
    // degrees, the quarter turn makes that -45, and this step 315.
    if (t < 0) {
        t += 2 * std::numbers::pi;
    }
    return t * 180.0 / std::numbers::pi;
}

QPointF pointOnCircle(double radius, double angle)
{
    // Undoes the quarter turn: angle 90 gives t = 0, so radius 100 yields (100, 0); angle 0 yields
    // (0, -100), straight up.
    const double t = angle * std::numbers::pi / 180.0 - std::numbers::pi / 2;
    return {std::round(radius * std::cos(t)), std::round(radius * std::sin(t))};
}

void drawUnfilledArc(QPainter& context, QPointF centre, double radius, double lineWidth,
                     LineCap lineCap, double startAngle, double endAngle, const QColor& color)
{
    context.save();
    QPen pen(color, lineWidth, Qt::SolidLine, penCap(lineCap), Qt::MiterJoin);
    context.setPen(pen);
    context.setBrush(Qt::NoBrush);
    context.drawPath(arc(centre, radius, startAngle, endAngle));
    context.restore();
}

void drawFilledArc(QPainter& context, const QList<QColor>& colors, LineCap lineCap, QPointF centre,
                   double radius, double lineWidth, double startAngle, double endAngle)
{
    if (colors.size() != 7) {
        return;
    }
    context.save();
    QPainterPathStroker stroker;
    stroker.setWidth(lineWidth);
    stroker.setCapStyle(penCap(lineCap));
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setMiterLimit(lineWidth);
    QPainterPath outline = stroker.createStroke(arc(centre, radius, startAngle, endAngle));
    // Keeps overlapping parts of the stroke filled, where the odd-even rule could cut holes.
    outline.setFillRule(Qt::WindingFill);
    context.setClipPath(outline, Qt::IntersectClip);

    // The last colour first, evenly spaced, from the lower left of the square to its upper
    // right; past the end the last colour goes on.
    QLinearGradient gradient(QPointF(centre.x() - radius, centre.y() + radius),
                             QPointF(centre.x() + radius, centre.y() - radius));
    gradient.setSpread(QGradient::PadSpread);
    for (qsizetype i = 0; i < colors.size(); ++i) {
        // The stops lie a sixth apart: colors[6] at 0, colors[0] at 1.
        gradient.setColorAt(double(i) / double(colors.size() - 1), colors[colors.size() - 1 - i]);
    }
    context.fillRect(outline.boundingRect(), gradient);
    context.restore();
}

} // namespace CircularTrig
