#pragma once

#include "BaseUi/NavigationStack.h"
#include "BaseUi/ViewController.h"

#include <array>

#include <QStringList>

struct AppServices;

/// The application's main frame: four tabs, Scan, Map, Test Device and Settings, each with its
/// own navigation stack. Selecting a tab, also the one shown, takes every tab's stack back by one
/// screen.
class AppTabBarController : public ViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the loading screen or the onboarding.")
    Q_PROPERTY(QList<NavigationStack*> stacks READ stacks CONSTANT)
    Q_PROPERTY(QStringList itemTitles READ itemTitles NOTIFY itemsChanged)
    Q_PROPERTY(QStringList itemImages READ itemImages NOTIFY itemsChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(bool tabBarHidden READ isTabBarHidden NOTIFY tabBarHiddenChanged)
    Q_PROPERTY(QString tintColorName READ tintColorName CONSTANT)
    Q_PROPERTY(QString barTintColorName READ barTintColorName CONSTANT)

public:
    enum Tab { scan, map, test, settings };
    Q_ENUM(Tab)

    explicit AppTabBarController(AppServices& services, QObject* parent = nullptr);

    QUrl viewUrl() const override;

    QList<NavigationStack*> stacks() const;
    NavigationStack* stack(Tab tab) const { return m_stacks[tab]; }
    /// Empty until the view has loaded and built the items.
    QStringList itemTitles() const { return m_itemTitles; }
    QStringList itemImages() const { return m_itemImages; }
    int selectedIndex() const { return m_selectedIndex; }
    QString tintColorName() const { return QStringLiteral(" mainBlue"); }
    QString barTintColorName() const { return QStringLiteral("white"); }

    /// Hides or shows the navigation bar of `screen`'s stack and the tab bar that holds that
    /// stack, if any.
    static void setBarsHidden(ViewController& screen, bool hidden, bool animated);

    bool isTabBarHidden() const { return m_tabBarHidden; }
    void setTabBarHidden(bool hidden);

    /// The user selected the item with tag `tag`.
    Q_INVOKABLE void selectTab(int tag);

signals:
    void itemsChanged();
    void selectedIndexChanged();
    void tabBarHiddenChanged();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    AppServices& m_services;
    std::array<NavigationStack*, 4> m_stacks{};
    QStringList m_itemTitles;
    QStringList m_itemImages;
    int m_selectedIndex = scan;
    bool m_tabBarHidden = false;
};
