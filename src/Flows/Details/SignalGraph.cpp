// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SignalGraph.h"

#include "SignalGuide.h"

#include <algorithm>
#include <vector>

#include <QPainter>
#include <QRectF>

// Paints a device's recent signal from the guide's history in layers: grid lines, a dot per
// sample, then the smoothed line. A new guide, a new colour or the guide's changed signal asks for
// a repaint through update(), and paint() then reads the guide afresh without altering it.
// Positions come from the guide's clock minus the sample times, so both must use the same time
// base.
SignalGraph::SignalGraph(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    connect(this, &SignalGraph::colorsChanged, this, [this] { update(); });
}

void SignalGraph::setGuide(SignalGuide* guide)
{
    if (guide == m_guide) {
        return;
    }
    // Without this the former guide would go on triggering repaints. On the first call the
    // connection is empty and disconnecting it does nothing.
    disconnect(m_guideConnection);
    m_guide = guide;
    if (guide) {
        m_guideConnection = connect(guide, &SignalGuide::changed, this, [this] { update(); });
    }
    emit guideChanged();
    update();
}

void SignalGraph::paint(QPainter* painter)
{
    const double w = width();
    const double h = height();
    if (w <= 0 || h <= 0) {
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing);

    // A faint line every 20 dB, so the height reads as strength.
    painter->setPen(QPen(m_gridColor, 1));
    // Painter coordinates grow downwards, hence the 1.0 minus: -100 dBm lies on the bottom edge,
    // -70 in the middle, -40 at the top, and values beyond stay on an edge.
    const auto y = [h](double dbm) {
        const double share = (dbm - weakestSignal) / (strongestSignal - weakestSignal);
        return h * (1.0 - std::clamp(share, 0.0, 1.0));
    };
    // Gives lines at -90, -70 and -50; the next, -30, is past the top.
    for (double dbm = -90; dbm <= strongestSignal; dbm += 20) {
        painter->drawLine(QPointF(0, y(dbm)), QPointF(w, y(dbm)));
    }
    if (!m_guide) {
        return;
    }

    const double now = m_guide->now();
    const double inset = dotSize / 2;
    // The inset of 1.5 keeps whole dots inside the item: a sample heard now is centred at w - 1.5,
    // one 60 seconds old at 1.5.
    const auto x = [&](double seconds) {
        return inset + (w - 2 * inset) * (1.0 - (now - seconds) / spanSeconds);
    };
    const std::deque<SignalSample>& history = m_guide->follower().history();
    // The binary search needs the history ordered oldest first.
    const auto first = std::lower_bound(
        history.cbegin(), history.cend(), now - spanSeconds,
        [](const SignalSample& sample, double seconds) { return sample.seconds < seconds; });

    // Dots first, so the line stays on top of them. Small squares filled without antialiasing
    // cost little even at twenty a second for a minute.
    std::vector<QRectF> dots;
    dots.reserve(static_cast<std::size_t>(history.cend() - first));
    for (auto sample = first; sample != history.cend(); ++sample) {
        dots.emplace_back(x(sample->seconds) - dotSize / 2, y(sample->rssi) - dotSize / 2, dotSize,
                          dotSize);
    }
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_dotColor);
    painter->drawRects(dots.data(), static_cast<int>(dots.size()));
    painter->setBrush(Qt::NoBrush);
    painter->setRenderHint(QPainter::Antialiasing);

    // Bevelled joins: round ones cost twice as much to stroke, and at this width look the same.
    const QPen linePen(m_lineColor, lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin);
    std::vector<QPointF> line;
    line.reserve(static_cast<std::size_t>(w) + 2);
    const auto drawLine = [&] {
        // A lone sample between two gaps makes no line and shows only as its dot.
        if (line.size() > 1) {
            painter->setPen(linePen);
            painter->drawPolyline(line.data(), static_cast<int>(line.size()));
        }
        line.clear();
    };
    double previous = 0;
    for (auto sample = first; sample != history.cend(); ++sample) {
        if (!line.empty() && sample->seconds - previous > gapSeconds) {
            drawLine();
        }
        const QPointF point(x(sample->seconds), y(sample->smoothed));
        // The last point is provisional: it moves with new samples until it is 2 points from the
        // one before it. Samples at x 0, 1, 1.5 and 2.5 leave 0, 1.5 and 2.5, so the line still
        // ends at the newest sample.
        if (line.size() > 1 && point.x() - line[line.size() - 2].x() < pointSpacing) {
            line.back() = point;
        } else {
            line.push_back(point);
        }
        previous = sample->seconds;
    }
    // No gap follows the last run, so it is drawn here.
    drawLine();
}
