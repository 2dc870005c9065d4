// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QPointF>

class QPainter;

/// The circular slider's geometry. Angles are degrees clockwise from north (straight up) in
/// coordinates where y grows downward.
namespace CircularTrig {

/// The direction of `point` seen from `centre`, in [0, 360).
double degreesFromNorth(QPointF centre, QPointF point);
/// The point at `radius` in direction `angle` from the origin, each coordinate rounded to the
/// nearest whole number (halves away from zero).
QPointF pointOnCircle(double radius, double angle);

/// The line caps of the arcs.
enum class LineCap { butt, round, square };

/// Strokes the arc from `startAngle` clockwise to `endAngle`.
void drawUnfilledArc(QPainter& context, QPointF centre, double radius, double lineWidth,
                     LineCap lineCap, double startAngle, double endAngle, const QColor& color);
/// Strokes the arc from `startAngle` clockwise to `endAngle` with a linear gradient of the seven
/// `colors`, the last of them at the lower left of the arc's square and the first at its upper
/// right. Draws nothing unless there are exactly seven colours.
void drawFilledArc(QPainter& context, const QList<QColor>& colors, LineCap lineCap, QPointF centre,
                   double radius, double lineWidth, double startAngle, double endAngle);

} // namespace CircularTrig
