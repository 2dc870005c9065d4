// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LoadingViewController.h"

#include "BaseUi/NavigationStack.h"
#include "BaseUi/Style.h"
#include "Flows/AppServices.h"
#include "Flows/Onboarding/OnboardingViewController.h"
#include "Flows/TabBar/AppTabBarController.h"
#include "Managers/AppSettings.h"
#include "Platform/Scheduler.h"

#include <QPointer>

// Shows the loading animation for a fixed delay and then pushes the next screen. Loading the view
// posts the delayed call, and the settings are read only when it runs, to pick the tab bar or the
// onboarding. The playing flag starts out true and is cleared when the view is about to disappear.
LoadingViewController::LoadingViewController(AppServices& services, QObject* parent)
    : ViewController(parent)
    , m_services(services)
{
    setPrefersNavigationBarHidden(true);
}

QUrl LoadingViewController::viewUrl() const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Wendlebrook/Flows/Loading/qml/LoadingView.qml"));
}

QUrl LoadingViewController::animation()
{
    return Style::loadingAnimation();
}

void LoadingViewController::viewDidLoad()
{
    m_services.scheduler.postAfter(delay, [self = QPointer(this)] {
        // The screen may be destroyed before the delay is over; the pointer is then null and
        // nothing is pushed.
        if (self) {
            self->moveOn();
        }
    });
}

void LoadingViewController::moveOn()
{
    NavigationStack* stack = navigationController();
    if (!stack) {
        return;
    }
    ViewController* next = nullptr;
    if (m_services.settings.onboardingDone()) {
        next = new AppTabBarController(m_services);
    } else {
        next = new OnboardingViewController(m_services);
    }
    stack->push(next, true);
}

void LoadingViewController::viewWillDisappear(bool /*animated*/)
{
    // Signals only the change from playing to stopped, so a later disappearance emits nothing.
    if (m_animationPlaying) {
        m_animationPlaying = false;
        emit animationPlayingChanged();
    }
}
