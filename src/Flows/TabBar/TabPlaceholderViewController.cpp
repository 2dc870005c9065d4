#include "TabPlaceholderViewController.h"

#include "BaseUi/NavigationStack.h"

TabPlaceholderViewController::TabPlaceholderViewController(const QString& title,
                                                           std::function<void()> onLoad,
                                                           QObject* parent)
    : ViewController(parent)
    , m_onLoad(std::move(onLoad))
{
    setTitle(title);
}

QUrl TabPlaceholderViewController::viewUrl() const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Wendlebrook/Flows/TabBar/qml/TabPlaceholderView.qml"));
}

void TabPlaceholderViewController::viewDidLoad()
{
    if (m_onLoad) {
        m_onLoad();
    }
}

void TabPlaceholderViewController::viewWillAppear(bool animated)
{
    if (NavigationStack* stack = navigationController()) {
        stack->setNavigationBarHidden(true, animated);
    }
}
