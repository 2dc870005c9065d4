#include "TabPlaceholderViewController.h"

TabPlaceholderViewController::TabPlaceholderViewController(const QString& title,
                                                           std::function<void()> onLoad,
                                                           QObject* parent)
    : ViewController(parent)
    , m_onLoad(std::move(onLoad))
{
    setTitle(title);
    setPrefersNavigationBarHidden(true);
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
