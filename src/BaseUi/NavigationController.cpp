// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "NavigationController.h"

#include "NavigationStack.h"

// Wraps a whole stack as one screen: the stack gets this controller as its container and as its
// parent, so it is destroyed along with it. Back requests go to the stack's top screen, and this
// screen's own appearing and disappearing reach that screen through setShown.
NavigationController::NavigationController(ViewController* root, QObject* parent)
    : ViewController(parent)
    , m_stack(new NavigationStack(root, this, this))
{}

QUrl NavigationController::viewUrl() const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Wendlebrook/BaseUi/qml/NavigationControllerView.qml"));
}

bool NavigationController::goBack()
{
    ViewController* top = m_stack->topController();
    return top && top->goBack();
}

void NavigationController::viewWillAppear(bool animated)
{
    m_stack->setShown(true, animated);
}

void NavigationController::viewWillDisappear(bool animated)
{
    m_stack->setShown(false, animated);
}
