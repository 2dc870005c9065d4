#include "NavigationStack.h"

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
    emit controllersChanged();
    emit popped(leaving, animated);
    if (m_viewAttached) {
        m_leaving.append(leaving);
    } else {
        leaving->deleteLater();
    }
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

void NavigationStack::setViewAttached(bool attached)
{
    if (attached == m_viewAttached) {
        return;
    }
    m_viewAttached = attached;
    if (!attached) {
        for (ViewController* controller : std::exchange(m_leaving, {})) {
            controller->deleteLater();
        }
    }
    emit viewAttachedChanged();
}

void NavigationStack::release(ViewController* controller)
{
    if (m_leaving.removeOne(controller)) {
        controller->deleteLater();
    }
}
