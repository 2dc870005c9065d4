// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Navigation.h"

#include "NamedColors.h"

#include <algorithm>

// Keeps track of the root stack, the screens presented over it and a queue of alerts, whose front
// one is on screen. presentAlert adds to the queue, chooseAlertAction takes the front off, and
// showNextAlert makes the object that QML shows for the new front. goBack turns to the alert
// first, then to the last presented screen, then to the top of the root stack.
AlertButton::AlertButton(const AlertAction& action, bool preferred, QObject* parent)
    : QObject(parent)
    , m_title(action.title)
    , m_cancel(action.style == AlertAction::Style::cancel)
    , m_destructive(action.style == AlertAction::Style::destructive)
    , m_preferred(preferred)
    , m_titleColor(action.titleColorName
                       ? NamedColors::color(*action.titleColorName).value_or(QColor())
                       : QColor())
{}

PresentedAlert::PresentedAlert(const Alert& alert, QObject* parent)
    : QObject(parent)
    , m_title(alert.title)
    , m_message(alert.message)
{
    for (std::size_t i = 0; i < alert.actions.size(); ++i) {
        // Buttons keep the order of the actions, so a button's position is the index that
        // chooseAlertAction expects. An empty preferredAction equals no index, so no button is
        // preferred then.
        m_buttons.append(new AlertButton(alert.actions[i], alert.preferredAction == i, this));
    }
}

QQmlListProperty<AlertButton> PresentedAlert::buttons()
{
    using List = QQmlListProperty<AlertButton>;
    // With only a count and an element function, QML has no means to append or clear.
    return List(
        this, &m_buttons,
        [](List* list) { return static_cast<QList<AlertButton*>*>(list->data)->size(); },
        [](List* list, qsizetype index) {
            return static_cast<QList<AlertButton*>*>(list->data)->value(index);
        });
}

Navigation::Navigation(QObject* parent)
    : QObject(parent)
    , m_presented(new PresentedScreensModel(this))
{}

Navigation::~Navigation() = default;

void Navigation::setRootController(ViewController* root)
{
    // The new stack is in place before the old one is hidden, so whatever that sets off already
    // sees the new root.
    NavigationStack* previous =
        std::exchange(m_rootStack, new NavigationStack(root, nullptr, this));
    if (previous) {
        previous->setShown(false, false);
        previous->deleteLater();
    }
    m_rootStack->setShown(true, false);
    emit rootStackChanged();
}

void Navigation::present(ViewController* controller, bool animated)
{
    controller->setParent(this);
    m_presented->append(controller);
    controller->appear(animated);
}

void Navigation::dismiss(bool animated)
{
    ViewController* leaving = m_presented->takeLast();
    if (!leaving) {
        return;
    }
    leaving->disappear(animated);
    // Deletion waits for the event loop, since the screen may itself have asked to be dismissed
    // and still be running.
    leaving->deleteLater();
}

void Navigation::presentAlert(Alert alert)
{
    m_alerts.push_back(std::move(alert));
    // A size of one means that nothing was on screen; otherwise the alert waits its turn.
    if (m_alerts.size() == 1) {
        showNextAlert();
    }
}

const Alert* Navigation::currentAlert() const
{
    return m_alerts.empty() ? nullptr : &m_alerts.front();
}

void Navigation::chooseAlertAction(int index)
{
    if (m_alerts.empty() || index < 0 ||
        static_cast<std::size_t>(index) >= m_alerts.front().actions.size()) {
        return;
    }
    // Copied because pop_front destroys the action that holds it. It runs last, so an alert it
    // presents queues behind those already waiting, or shows at once if there are none.
    const std::function<void()> handler = m_alerts.front().actions[index].handler;
    m_alerts.pop_front();
    showNextAlert();
    if (handler) {
        handler();
    }
}

bool Navigation::goBack()
{
    if (!m_alerts.empty()) {
        const std::optional<std::size_t> way = wayOut(m_alerts.front());
        if (way) {
            chooseAlertAction(static_cast<int>(*way));
        }
        // An alert that must be answered gives false, and the screens below are left alone.
        return way.has_value();
    }
    const QList<ViewController*> presented = presentedControllers();
    ViewController* top = !presented.isEmpty() ? presented.constLast()
                          : m_rootStack        ? m_rootStack->topController()
                                               : nullptr;
    return top && top->goBack();
}

std::optional<std::size_t> Navigation::wayOut(const Alert& alert)
{
    const std::vector<AlertAction>& actions = alert.actions;
    const auto cancel = std::find_if(actions.begin(), actions.end(), [](const auto& action) {
        return action.style == AlertAction::Style::cancel;
    });
    if (cancel != actions.end()) {
        return static_cast<std::size_t>(cancel - actions.begin());
    }
    // A single button only acknowledges the message.
    if (actions.size() == 1) {
        return 0;
    }
    // Beside the button the alert proposes, a single other harmless one declines it.
    std::optional<std::size_t> other;
    // With a preferred OK, a Later and a destructive Delete, this finds Later; a second harmless
    // button would make the choice unclear and give none.
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (i == alert.preferredAction || actions[i].style == AlertAction::Style::destructive) {
            continue;
        }
        if (other) {
            return std::nullopt;
        }
        other = i;
    }
    // Without a proposed button, nothing shows that the harmless one declines, so there is no way
    // out.
    return alert.preferredAction ? other : std::nullopt;
}

void Navigation::showNextAlert()
{
    if (m_alertObject) {
        // QML may still be inside a click on the old alert's button, so the object outlives this
        // call.
        m_alertObject->deleteLater();
    }
    m_alertObject = m_alerts.empty() ? nullptr : new PresentedAlert(m_alerts.front(), this);
    emit alertChanged();
}

void Navigation::setBarAppearance(const NavigationBarAppearance& appearance)
{
    if (!(appearance == m_barAppearance)) {
        m_barAppearance = appearance;
        emit barAppearanceChanged();
    }
}

void Navigation::setAnimationsEnabled(bool enabled)
{
    if (enabled != m_animationsEnabled) {
        m_animationsEnabled = enabled;
        emit animationsEnabledChanged();
    }
}

void Navigation::setWindowShown(bool shown)
{
    if (shown != m_windowShown) {
        m_windowShown = shown;
        emit windowShownChanged();
    }
}
