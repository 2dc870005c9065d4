// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "UserPresses.h"

#include <QKeyEvent>
#include <QPointerEvent>
#include <QQuickWindow>

// Watches the window that holds the target and signals when a press lands on that target. Setting
// a target installs this object as an event filter on the item's window, and when the item moves
// to another window the filter moves with it, so one window at most is filtered at a time.
UserPresses::UserPresses(QObject* parent)
    : QObject(parent)
{}

void UserPresses::setTarget(QQuickItem* target)
{
    if (target == m_target) {
        return;
    }
    if (m_target) {
        disconnect(m_target, nullptr, this, nullptr);
    }
    m_target = target;
    if (m_target) {
        connect(m_target, &QQuickItem::windowChanged, this, &UserPresses::watch);
    }
    watch(m_target ? m_target->window() : nullptr);
    emit targetChanged();
}

void UserPresses::watch(QQuickWindow* window)
{
    if (m_window) {
        m_window->removeEventFilter(this);
    }
    m_window = window;
    if (m_window) {
        m_window->installEventFilter(this);
    }
}

bool UserPresses::holdsFocus() const
{
    const QQuickItem* focus = m_window ? m_window->activeFocusItem() : nullptr;
    // Relies on the caller having checked that there is a target; the focus may be on the item
    // itself or anywhere below it.
    return focus && (focus == m_target || m_target->isAncestorOf(focus));
}

bool UserPresses::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window || !m_target || !m_target->isVisible()) {
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin: {
        const auto* pointer = static_cast<const QPointerEvent*>(event);
        for (const QEventPoint& point : pointer->points()) {
            if (m_target->contains(m_target->mapFromScene(point.scenePosition()))) {
                emit pressed();
                // One event gives one signal, so two fingers that land together count as a single
                // press.
                break;
            }
        }
        break;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<const QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space ||
             key == Qt::Key_Select) &&
            holdsFocus()) {
            emit pressed();
        }
        break;
    }
    default:
        break;
    }
    // The event is passed on in each case, so the item still gets it.
    return false;
}
