#include "OnboardingViewController.h"

#include "BaseUi/NavigationStack.h"
#include "Flows/TabBar/AppTabBarController.h"
#include "Models/Localizable.h"

#include <QLocale>

OnboardingViewController::OnboardingViewController(AppServices& services, QObject* parent)
    : ViewController(parent)
    , m_services(services)
{}

QUrl OnboardingViewController::viewUrl() const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Wendlebrook/Flows/Onboarding/qml/OnboardingView.qml"));
}

QStringList OnboardingViewController::slideTexts() const
{
    QStringList texts;
    for (const OnboardingSlide slide : m_props) {
        // The user's language decides the upper case ("i" is "İ" in Turkish).
        texts.append(QLocale().toUpper(text(slide)));
    }
    return texts;
}

QStringList OnboardingViewController::slideImages() const
{
    QStringList images;
    for (const OnboardingSlide slide : m_props) {
        images.append(image(slide));
    }
    return images;
}

QString OnboardingViewController::continueTitle() const
{
    return Localizable::text("action.continue");
}

void OnboardingViewController::nextPage()
{
    if (m_currentIndex < static_cast<int>(m_props.size()) - 1) {
        ++m_currentIndex;
        emit currentIndexChanged();
        return;
    }
    if (NavigationStack* stack = navigationController()) {
        stack->push(new AppTabBarController(m_services), true);
    }
}

void OnboardingViewController::viewDidLoad()
{
    AppTabBarController::setBarsHidden(*this, true, true);
}

void OnboardingViewController::viewWillAppear(bool animated)
{
    AppTabBarController::setBarsHidden(*this, true, animated);
}
