// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QAccessible>
#include <QCoreApplication>
#include <QQuickWindow>
#include <QString>

/// What a screen reader is told about one element of the window.
struct AccessibleElement
{
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString value;
    bool focusable = false;
    bool checkable = false;
    bool checked = false;
    /// Something a screen reader can do with it: press, toggle, increase, ...
    QStringList actions;

    /// A user can reach or act on it, so it must say what it is.
    bool isControl() const { return focusable || !actions.isEmpty(); }
};

/// The element of `window` that a screen reader knows by `name`, shown, to act on as a reader
/// does; null when there is none.
inline QAccessibleInterface* accessibleNamed(QQuickWindow* window, const QString& name)
{
    QAccessible::setActive(true);
    QCoreApplication::processEvents();
    std::function<QAccessibleInterface*(QAccessibleInterface*)> find =
        [&](QAccessibleInterface* node) -> QAccessibleInterface* {
        if (!node || !node->isValid() || node->state().invisible) {
            return nullptr;
        }
        if (node->text(QAccessible::Name) == name) {
            return node;
        }
        for (int i = 0; i < node->childCount(); ++i) {
            if (QAccessibleInterface* found = find(node->child(i))) {
                return found;
            }
        }
        return nullptr;
    };
    return find(QAccessible::queryAccessibleInterface(window));
}

/// The elements of `window` a screen reader reaches, in the tree's order, hidden ones left out.
///
/// On the offscreen platform the accessibility bridge never switches itself on: controls made
/// since the last call are told here that a reader listens, as the bridge tells them at start.
/// Their names then come from `Accessible.name` alone (a control's own text becomes its name
/// only under a running bridge), so every control states its name.
inline QList<AccessibleElement> accessibleElements(QQuickWindow* window)
{
    QAccessible::setActive(true);
    QCoreApplication::processEvents();
    QList<AccessibleElement> elements;
    std::function<void(QAccessibleInterface*)> visit = [&](QAccessibleInterface* node) {
        if (!node || !node->isValid() || node->state().invisible) {
            return;
        }
        AccessibleElement element;
        element.role = node->role();
        element.name = node->text(QAccessible::Name);
        element.value = node->text(QAccessible::Value);
        if (QAccessibleValueInterface* value = node->valueInterface()) {
            element.value = value->currentValue().toString();
        }
        element.focusable = node->state().focusable;
        element.checkable = node->state().checkable;
        element.checked = node->state().checked;
        if (QAccessibleActionInterface* actions = node->actionInterface()) {
            element.actions = actions->actionNames();
        }
        elements.append(element);
        for (int i = 0; i < node->childCount(); ++i) {
            visit(node->child(i));
        }
    };
    visit(QAccessible::queryAccessibleInterface(window));
    return elements;
}
