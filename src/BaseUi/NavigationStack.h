// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ViewController.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// A stack of screens, of which the top one is shown, with a navigation bar above it that shows
/// unless the top screen prefers it hidden. It owns its screens. A QML StackView follows it
/// through `pushed` and `popped`.
class NavigationStack : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Stacks are made by the navigation.")
    Q_PROPERTY(QList<ViewController*> controllers READ controllers NOTIFY controllersChanged)
    Q_PROPERTY(ViewController* topController READ topController NOTIFY controllersChanged)
    Q_PROPERTY(
        bool navigationBarHidden READ isNavigationBarHidden NOTIFY navigationBarHiddenChanged)

public:
    /// A stack whose only screen is `root`; `container` is the screen that shows the stack (the
    /// tab bar for the tabs' stacks), none for the application's first stack.
    explicit NavigationStack(ViewController* root, ViewController* container = nullptr,
                             QObject* parent = nullptr);

    QList<ViewController*> controllers() const { return m_controllers; }
    ViewController* topController() const;
    int depth() const { return static_cast<int>(m_controllers.size()); }
    /// The screen that shows this stack, if it is inside another one.
    ViewController* container() const { return m_container; }

    /// Puts `controller` on top and takes ownership of it.
    void push(ViewController* controller, bool animated);
    /// Takes the top screen off; a stack that holds only its root keeps it. Returns the screen
    /// taken off, which lives on until its views are gone.
    ViewController* pop(bool animated);

    bool isNavigationBarHidden() const { return m_navigationBarHidden; }

    /// Whether the stack is on screen; its top screen appears and disappears with it.
    bool isShown() const { return m_shown; }
    void setShown(bool shown, bool animated);

    /// `view` draws `controller`, one of this stack's screens. A popped screen lives on while
    /// a view draws it, for the pop's transition, and goes once the last one is destroyed, however
    /// that comes about; a popped screen that no view draws goes at once.
    Q_INVOKABLE void attachView(ViewController* controller, QObject* view);

signals:
    void controllersChanged();
    void navigationBarHiddenChanged(bool animated);
    void pushed(ViewController* controller, bool animated);
    void popped(ViewController* controller, bool animated);

private:
    /// The top screen's wish, animated as the change of screens that brought it is.
    void updateNavigationBar(bool animated);
    /// Deletes `controller` if it has been popped and no view draws it any more.
    void releaseIfUnseen(ViewController* controller);

    QList<ViewController*> m_controllers;
    /// Popped, and still drawn.
    QList<ViewController*> m_leaving;
    /// How many views draw each screen that has any.
    QHash<ViewController*, int> m_viewCounts;
    ViewController* m_container = nullptr;
    bool m_navigationBarHidden = false;
    bool m_shown = false;
};
