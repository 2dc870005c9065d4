// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SignalGuide.h"

#include <QColor>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

/// The last minute of a device's signal: every advertisement as a dot and the smoothed signal as
/// a line over them, newest on the right. Where the device was silent the line breaks.
class SignalGraph : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SignalGuide* guide READ guide WRITE setGuide NOTIFY guideChanged)
    Q_PROPERTY(QColor dotColor MEMBER m_dotColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor lineColor MEMBER m_lineColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor gridColor MEMBER m_gridColor NOTIFY colorsChanged)

public:
    /// The time shown, up to now.
    static constexpr double spanSeconds = 60.0;
    /// The signal range shown, bottom to top (dBm): the find screen's percentage scale with a
    /// little room above it.
    static constexpr double weakestSignal = -100.0;
    static constexpr double strongestSignal = -40.0;
    /// Advertisements further apart than this are not joined: the device was silent between
    /// them. Longer than the pause of a device that advertises once a second, with a late one.
    static constexpr double gapSeconds = 3.0;
    static constexpr double dotSize = 3.0;
    static constexpr double lineWidth = 2.0;
    /// The smoothed line is drawn through a point at most this often (in points along the time
    /// axis): it changes slowly, and stroking a point per advertisement costs many times more.
    static constexpr double pointSpacing = 2.0;

    explicit SignalGraph(QQuickItem* parent = nullptr);

    SignalGuide* guide() const { return m_guide; }
    void setGuide(SignalGuide* guide);

    void paint(QPainter* painter) override;

signals:
    void guideChanged();
    void colorsChanged();

private:
    QPointer<SignalGuide> m_guide;
    QMetaObject::Connection m_guideConnection;
    QColor m_dotColor{Qt::gray};
    QColor m_lineColor{Qt::blue};
    QColor m_gridColor{Qt::lightGray};
};
