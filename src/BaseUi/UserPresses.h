// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QQuickWindow;

/// Tells of the user's own presses on `target`: a mouse button or a finger going down on it, or
/// Return, Enter or Space while the keyboard focus is in it. They are read from the window before
/// the item sees them, so an item that takes every event (a web page) still tells; a script's
/// click inside a page never reaches the window and is no press.
class UserPresses : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* target READ target WRITE setTarget NOTIFY targetChanged)

public:
    explicit UserPresses(QObject* parent = nullptr);

    QQuickItem* target() const { return m_target; }
    void setTarget(QQuickItem* target);

signals:
    void targetChanged();
    void pressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QQuickWindow* window);
    bool holdsFocus() const;

    QPointer<QQuickItem> m_target;
    QPointer<QQuickWindow> m_window;
};
