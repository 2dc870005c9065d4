// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QEvent>
#include <QObject>
#include <QWindow>

/// Calls back whenever a window's exposure changes: shown on screen, or unmapped, covered by the
/// shell or minimised in a way that leaves its visibility as it was.
class ExposureWatch : public QObject
{
public:
    ExposureWatch(QWindow& window, std::function<void()> changed)
        : m_changed(std::move(changed))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose) {
            m_changed();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_changed;
};
