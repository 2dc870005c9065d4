// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CircularTrig.h"

#include <QColor>
#include <QList>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

/// The styles of the slider's handle.
enum class CircularSliderHandleType { semiTransparentWhiteSmallCircle };

/// Where the handle was last drawn. Not drawn itself; nothing reads `highlighted`.
struct CircularSliderHandle
{
    QRectF frame;
    bool highlighted = false;
};

/// Picks an integer by dragging a round handle along a circular arc that starts at north and
/// runs clockwise for `maximumAngle` degrees. The arc up to the handle is filled with a
/// gradient, the rest is flat. Touches are read in the item's own coordinates, so a rotated
/// slider follows the finger as drawn. Writing `value` and dragging both send `valueChanged`.
class CircularSlider : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screen that shows it.")
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(int angleFromNorth READ angleFromNorth NOTIFY valueChanged)

public:
    using LineCap = CircularTrig::LineCap;

    explicit CircularSlider(QQuickItem* parent = nullptr);

    int minimumValue() const { return m_minimumValue; }
    void setMinimumValue(int value) { redrawWith(m_minimumValue, value); }
    int maximumValue() const { return m_maximumValue; }
    void setMaximumValue(int value) { redrawWith(m_maximumValue, value); }
    double maximumAngle() const { return m_maximumAngle; }
    void setMaximumAngle(double angle) { redrawWith(m_maximumAngle, angle); }
    int lineWidth() const { return m_lineWidth; }
    void setLineWidth(int width);
    /// -1: computed from the bounds (see `effectiveRadius`).
    double radius() const { return m_radius; }
    void setRadius(double radius);
    int angleFromNorth() const { return m_angleFromNorth; }

    const CircularSliderHandle& circularSliderHandle() const { return m_circularSliderHandle; }
    /// Opaque white once the handle is drawn; invalid (none) before.
    QColor handleColor() const { return m_handleColor; }
    CircularSliderHandleType handleType() const { return m_handleType; }
    QList<QColor> filledGradientColors() const { return m_filledGradientColors; }
    void setFilledGradientColors(const QList<QColor>& colors)
    {
        redrawWith(m_filledGradientColors, colors);
    }
    QColor unfilledColor() const { return m_unfilledColor; }
    void setUnfilledColor(const QColor& color) { redrawWith(m_unfilledColor, color); }
    LineCap unfilledArcLineCap() const { return m_unfilledArcLineCap; }
    void setUnfilledArcLineCap(LineCap cap) { redrawWith(m_unfilledArcLineCap, cap); }
    LineCap filledArcLineCap() const { return m_filledArcLineCap; }
    void setFilledArcLineCap(LineCap cap) { redrawWith(m_filledArcLineCap, cap); }

    /// (maximum − minimum) × angle ÷ whole degrees of the arc, in integers; the minimum is not
    /// added back.
    int value() const;
    /// Puts the handle at the angle of `value` and sends `valueChanged`.
    void setValue(int value);

    /// Half the line width, rounded up.
    double edge() const;
    /// The arc's radius: `radius`, or what fits the bounds with the line and a margin of 8.
    double effectiveRadius() const;
    QPointF centre() const;
    double handleRadius() const;
    QPointF handleCentre() const;

    /// Moves the handle to `angle`; an angle past the arc's end (in the gap) puts it at the end
    /// of the arc that it was nearer to.
    void moveHandle(double angle);
    /// A touch moved to `point`, in the item's coordinates: the handle follows it and
    /// `valueChanged` is sent. A touch at the centre has no direction: false, nothing changes.
    bool continueTracking(QPointF point);
    /// Whether a touch at `point` hits the slider: the handle's touch square or the disc up to
    /// the arc's outer edge. Without an event, never.
    bool pointInside(QPointF point, bool withEvent) const;
    /// Side of the handle's touch square.
    double touchSquareSide() const;

    bool contains(const QPointF& point) const override;
    void paint(QPainter* painter) override;

signals:
    void valueChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    /// Every field of the slider's look asks for a redraw when it is set.
    template <typename T>
    void redrawWith(T& field, const T& value)
    {
        field = value;
        update();
    }
    void updateImplicitSize();

    int m_minimumValue = 0;
    int m_maximumValue = 100;
    double m_maximumAngle = 360;
    CircularSliderHandle m_circularSliderHandle;
    QColor m_handleColor;
    CircularSliderHandleType m_handleType =
        CircularSliderHandleType::semiTransparentWhiteSmallCircle;
    int m_lineWidth = 5;
    QList<QColor> m_filledGradientColors;
    QColor m_unfilledColor;
    LineCap m_unfilledArcLineCap = LineCap::butt;
    LineCap m_filledArcLineCap = LineCap::butt;
    int m_angleFromNorth = 0;
    double m_radius = -1;
    /// A touch that went down on the slider is being followed.
    bool m_tracking = false;
};
