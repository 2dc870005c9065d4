// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BaseUi/NavigationStack.h"
#include "BaseUi/ViewController.h"
#include "TabBarItemsModel.h"

#include <array>

#include <QColor>

struct AppServices;

/// The application's main frame: four tabs, Scan, Map, Test Device and Settings, each with its
/// own navigation stack. Selecting a tab, also the one shown, takes every tab's stack back by one
/// screen. The bar hides while the top screen of the shown tab asks it to.
class AppTabBarController : public ViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the loading screen or the onboarding.")
    Q_PROPERTY(TabBarItemsModel* items READ items CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(bool tabBarHidden READ isTabBarHidden NOTIFY tabBarHiddenChanged)
    Q_PROPERTY(QColor tintColor READ tintColor CONSTANT)
    Q_PROPERTY(QColor unselectedItemTintColor READ unselectedItemTintColor CONSTANT)
    Q_PROPERTY(QColor barTintColor READ barTintColor CONSTANT)

public:
    enum Tab { scan, map, test, settings };
    Q_ENUM(Tab)

    explicit AppTabBarController(AppServices& services, QObject* parent = nullptr);

    QUrl viewUrl() const override;
    /// The way back of the shown tab's top screen.
    bool goBack() override;

    NavigationStack* stack(Tab tab) const { return m_stacks[tab]; }
    /// Empty until the view has loaded and built the items.
    TabBarItemsModel* items() const { return m_items; }
    int selectedIndex() const { return m_selectedIndex; }
    /// The selected item's colour.
    static QColor tintColor();
    static QColor unselectedItemTintColor();
    /// The bar's background.
    static QColor barTintColor();

    bool isTabBarHidden() const { return m_tabBarHidden; }

    /// The user selected the item with tag `tag`.
    Q_INVOKABLE void selectTab(int tag);

signals:
    void selectedIndexChanged();
    void tabBarHiddenChanged(bool animated);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void updateTabBar(bool animated);

    AppServices& m_services;
    std::array<NavigationStack*, 4> m_stacks{};
    TabBarItemsModel* m_items = nullptr;
    int m_selectedIndex = scan;
    bool m_tabBarHidden = false;
};
