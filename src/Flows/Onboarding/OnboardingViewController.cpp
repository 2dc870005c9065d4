// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "OnboardingViewController.h"

#include "BaseUi/NavigationStack.h"
#include "BaseUi/Resources.h"
#include "Flows/TabBar/AppTabBarController.h"
#include "Models/Localizable.h"

#include <QLocale>

namespace {

// Builds the upper-cased slides once, then steps an index through them until the last slide leads
// to the tab bar. The view follows currentIndex, while the slide model itself stays unchanged.
QList<OnboardingSlidesModel::Slide> slidesOf(const std::array<OnboardingSlide, 3>& props)
{
    QList<OnboardingSlidesModel::Slide> slides;
    for (const OnboardingSlide slide : props) {
        // The user's language decides the upper case ("i" is "İ" in Turkish).
        slides.append(
            {QLocale().toUpper(text(slide)), Resources::image(image(slide)).value_or(QUrl())});
    }
    return slides;
}

} // namespace

// The slides are built from m_props, which must therefore stay declared before m_slides in the
// class.
OnboardingViewController::OnboardingViewController(AppServices& services, QObject* parent)
    : ViewController(parent)
    , m_services(services)
    , m_slides(new OnboardingSlidesModel(slidesOf(m_props), this))
{
    setPrefersNavigationBarHidden(true);
}

QUrl OnboardingViewController::viewUrl() const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Wendlebrook/Flows/Onboarding/qml/OnboardingView.qml"));
}

QString OnboardingViewController::continueTitle() const
{
    return Localizable::text("action.continue");
}

void OnboardingViewController::nextPage()
{
    // With three slides the index runs from 0 to 2; at 2 it stays put and the tab bar is pushed
    // instead.
    if (m_currentIndex < static_cast<int>(m_props.size()) - 1) {
        ++m_currentIndex;
        emit currentIndexChanged();
        return;
    }
    // Outside a navigation stack the last tap does nothing.
    if (NavigationStack* stack = navigationController()) {
        stack->push(new AppTabBarController(m_services), true);
    }
}
