// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "NavigationStack.h"

// Keeps the list of screens and announces changes in a fixed order: the list is altered first,
// then the bar follows the new top screen, then the screens appear or disappear, and the signals
// come last. The list is never empty, because the constructor adds the root and pop refuses to
// take the last screen, so topController needs no check. A popped screen moves to a second list
// and stays there until no view is counted for it.
NavigationStack::NavigationStack(ViewController* root, ViewController* container, QObject* parent)
    : QObject(parent)
    , m_container(container)
{
    root->setParent(this);
    root->m_navigationController = this;
    m_controllers.append(root);
    updateNavigationBar(false);
}

ViewController* NavigationStack::topController() const
{
    return m_controllers.constLast();
}

void NavigationStack::push(ViewController* controller, bool animated)
{
    ViewController* previous = topController();
    controller->setParent(this);
    controller->m_navigationController = this;
    m_controllers.append(controller);
    updateNavigationBar(animated);
    // Off screen, neither screen is told anything; setShown later makes whichever screen is on top
    // by then appear.
    if (m_shown) {
        previous->disappear(animated);
        controller->appear(animated);
    }
    emit controllersChanged();
    emit pushed(controller, animated);
}

ViewController* NavigationStack::pop(bool animated)
{
    if (m_controllers.size() < 2) {
        return nullptr;
    }
    ViewController* leaving = m_controllers.takeLast();
    updateNavigationBar(animated);
    if (m_shown) {
        leaving->disappear(animated);
        topController()->appear(animated);
    }
    leaving->m_navigationController = nullptr;
    // Listed before the view hears of it: the view may let go of it while it follows the pop.
    m_leaving.append(leaving);
    emit controllersChanged();
    emit popped(leaving, animated);
    releaseIfUnseen(leaving);
    return leaving;
}

void NavigationStack::updateNavigationBar(bool animated)
{
    const bool hidden = topController()->prefersNavigationBarHidden();
    if (hidden != m_navigationBarHidden) {
        m_navigationBarHidden = hidden;
        emit navigationBarHiddenChanged(animated);
    }
}

void NavigationStack::setShown(bool shown, bool animated)
{
    // A repeated call must not make the top screen appear or disappear twice in a row.
    if (shown == m_shown) {
        return;
    }
    m_shown = shown;
    if (shown) {
        topController()->appear(animated);
    } else {
        topController()->disappear(animated);
    }
}

void NavigationStack::attachView(ViewController* controller, QObject* view)
{
    // Popped screens are accepted too, since a view may attach while the pop is still being
    // followed.
    if (!controller || !view ||
        (!m_controllers.contains(controller) && !m_leaving.contains(controller))) {
        return;
    }
    ++m_viewCounts[controller];
    // Tied to this stack: its screens, and the pointer used here, die with it.
    connect(view, &QObject::destroyed, this, [this, controller] {
        const auto count = m_viewCounts.find(controller);
        // With two views, the first one destroyed leaves a count of 1 and the second erases the
        // entry, so an entry in the hash means at least one view.
        if (count != m_viewCounts.end() && --*count == 0) {
            m_viewCounts.erase(count);
            releaseIfUnseen(controller);
        }
    });
}

void NavigationStack::releaseIfUnseen(ViewController* controller)
{
    // The views are checked first, so a screen still drawn stays listed as leaving. A screen still
    // in the stack is not in that list, so losing its last view does not delete it.
    if (!m_viewCounts.contains(controller) && m_leaving.removeOne(controller)) {
        // Deferred, so the pointer that pop returns is still valid when its caller gets it.
        controller->deleteLater();
    }
}
