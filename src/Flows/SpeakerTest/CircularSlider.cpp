// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CircularSlider.h"

#include "BaseUi/NamedColors.h"

#include <algorithm>
#include <cmath>

#include <QMouseEvent>
#include <QPainter>

namespace {

// Falls back to the given colour when the palette has none under this name.
QColor named(const char* name, Qt::GlobalColor fallback)
{
    return NamedColors::color(QString::fromLatin1(name)).value_or(QColor(fallback));
}

} // namespace

CircularSlider::CircularSlider(QQuickItem* parent)
    : QQuickPaintedItem(parent)
    , m_filledGradientColors{named(" mainBlue", Qt::blue), named(" mainBlue", Qt::blue),
                             named(" mainBlue", Qt::blue), named("gradient1", Qt::blue),
                             named("gradient2", Qt::cyan), named("gradient3", Qt::red),
                             named("gradient4", Qt::red)}
    , m_unfilledColor(named("separatorTableColor", Qt::lightGray))
{
    setAntialiasing(true);
    // Qt Quick items accept no mouse buttons by default; without this, presses would not reach the
    // slider.
    setAcceptedMouseButtons(Qt::LeftButton);
    updateImplicitSize();
}

void CircularSlider::setLineWidth(int width)
{
    m_lineWidth = width;
    updateImplicitSize();
    update();
}

void CircularSlider::setRadius(double radius)
{
    m_radius = radius;
    updateImplicitSize();
    update();
}

int CircularSlider::value() const
{
    // The arc is cut to whole degrees before dividing, so one shorter than a degree would divide
    // by zero and gives 0 instead.
    const int degrees = static_cast<int>(m_maximumAngle);
    if (degrees == 0) {
        return 0;
    }
    // Multiplied before dividing, because 90 / 360 alone is 0 in integers. With a range of 100 on
    // a full circle, 90 degrees give 25 and 89 give 24.
    return (m_maximumValue - m_minimumValue) * m_angleFromNorth / degrees;
}

void CircularSlider::setValue(int value)
{
    const int range = m_maximumValue - m_minimumValue;
    // Callers keep the ends apart; with none the handle stays.
    if (range != 0) {
        // The minimum is not subtracted, just as `value` does not add it back. The division cuts
        // off: 33 of 100 on 360 degrees becomes 118.
        m_angleFromNorth = value * static_cast<int>(m_maximumAngle) / range;
    }
    // Applies the arc's limit. A value of 150 of 100 gives 540 degrees, which is past the middle
    // of the arc and so ends at 360.
    moveHandle(m_angleFromNorth);
    emit valueChanged();
}

double CircularSlider::edge() const
{
    return std::ceil(m_lineWidth / 2.0);
}

double CircularSlider::effectiveRadius() const
{
    if (m_radius != -1) {
        return m_radius;
    }
    // In bounds of 200 by 200 with a line of 5, this is 100 - 3 - 8 = 89.
    return std::min(width(), height()) * 0.5 - edge() - 8;
}

QPointF CircularSlider::centre() const
{
    return {width() * 0.5, height() * 0.5};
}

double CircularSlider::handleRadius() const
{
    // The half is an integer division: a line of 5 gives 2 × 1.5 = 3.
    return (m_lineWidth / 2) * 1.5;
}

QPointF CircularSlider::handleCentre() const
{
    return centre() + CircularTrig::pointOnCircle(effectiveRadius(), m_angleFromNorth);
}

// In the gap, the handle's previous angle decides, not the touch. On an arc of 270 degrees the
// middle is 135: a touch at 300 sends a handle at 100 to 0 and one at 200 to 270, while one at
// exactly 135 stays.
void CircularSlider::moveHandle(double angle)
{
    if (angle > m_maximumAngle) {
        const int half = static_cast<int>(m_maximumAngle * 0.5);
        if (m_angleFromNorth < half) {
            m_angleFromNorth = 0;
        } else if (m_angleFromNorth > half) {
            m_angleFromNorth = static_cast<int>(m_maximumAngle);
        }
    } else {
        m_angleFromNorth = static_cast<int>(angle);
    }
    update();
}

bool CircularSlider::continueTracking(QPointF point)
{
    if (point == centre()) {
        return false;
    }
    moveHandle(std::floor(CircularTrig::degreesFromNorth(centre(), point)));
    emit valueChanged();
    return true;
}

double CircularSlider::touchSquareSide() const
{
    // The side stays 44 until the line is 90 wide; a line of 100 gives 50.
    return std::max(m_lineWidth / 2, 44);
}

bool CircularSlider::pointInside(QPointF point, bool withEvent) const
{
    if (!withEvent) {
        return false;
    }
    const QPointF handle = handleCentre();
    const double half = touchSquareSide() / 2;
    // Tested apart from the disc, because the square around the handle can reach beyond the arc's
    // outer edge.
    if (std::abs(point.x() - handle.x()) <= half && std::abs(point.y() - handle.y()) <= half) {
        return true;
    }
    const QPointF offset = point - centre();
    return std::hypot(offset.x(), offset.y()) < effectiveRadius() + m_lineWidth * 0.5;
}

bool CircularSlider::contains(const QPointF& point) const
{
    // Qt asks only for the points of pointer events.
    return pointInside(point, true);
}

// The order matters: the whole arc is laid down flat, the filled part covers it up to the handle,
// and the handle goes on top of both.
void CircularSlider::paint(QPainter* painter)
{
    if (!painter) {
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing);
    const QPointF middle = centre();
    const double radius = effectiveRadius();
    CircularTrig::drawUnfilledArc(*painter, middle, radius, m_lineWidth, m_unfilledArcLineCap, 0,
                                  m_maximumAngle, m_unfilledColor);
    CircularTrig::drawFilledArc(*painter, m_filledGradientColors, m_filledArcLineCap, middle,
                                radius, m_lineWidth, 0, m_angleFromNorth);
    // Drawn without asking for another redraw.
    m_handleColor = QColor(Qt::white);
    const QPointF handle = handleCentre();
    const double handleSize = handleRadius();
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_handleColor);
    painter->drawEllipse(handle, handleSize, handleSize);
    m_circularSliderHandle.frame =
        QRectF(handle.x() - handleSize, handle.y() - handleSize, 2 * handleSize, 2 * handleSize);
}

void CircularSlider::mousePressEvent(QMouseEvent* event)
{
    // Tracking starts; the handle moves only once the touch moves.
    m_tracking = true;
    // Keeps a parent such as a Flickable from taking over the drag.
    setKeepMouseGrab(true);
    // Accepting the press is what makes the later moves and the release come here.
    event->accept();
}

void CircularSlider::mouseMoveEvent(QMouseEvent* event)
{
    // A finger that went down elsewhere and slides over the slider does not move it.
    if (!m_tracking) {
        event->ignore();
        return;
    }
    continueTracking(event->position());
    event->accept();
}

void CircularSlider::mouseReleaseEvent(QMouseEvent* event)
{
    m_tracking = false;
    setKeepMouseGrab(false);
    event->accept();
}

// When the grab is lost there may be no release, so tracking has to end here too.
void CircularSlider::mouseUngrabEvent()
{
    m_tracking = false;
    setKeepMouseGrab(false);
}

void CircularSlider::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // The centre, and a radius computed from the bounds, follow the item's size.
    update();
}

// A radius of 50 with a line of 5 gives 100 + 2 × 3 = 106 a side; the radius of -1 gives 0.
void CircularSlider::updateImplicitSize()
{
    // From the stored radius; a radius computed from the bounds gives no size of
    // its own, and the screen that shows the slider sizes it.
    const double side = m_radius >= 0 ? 2 * m_radius + 2 * edge() : 0;
    setImplicitSize(side, side);
}
