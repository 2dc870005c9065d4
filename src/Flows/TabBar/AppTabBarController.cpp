// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppTabBarController.h"

#include "BaseUi/ResourceImageProvider.h"
#include "BaseUi/Style.h"
#include "Flows/AppServices.h"
#include "Flows/Map/MapsViewController.h"
#include "Flows/Scan/ScansViewController.h"
#include "Flows/Settings/SettingsViewController.h"
#include "Flows/SpeakerTest/TestsViewController.h"
#include "Models/Localizable.h"
#include "Platform/Scheduler.h"
#include "TabPlaceholderViewController.h"

#include <QPointer>

namespace {

// Builds a four-tab frame in which the tab's number is the key to everything: it indexes the item
// table, the navigation stacks and the rows of the items model, so their orders must agree. The
// constructor makes a root screen and a stack for each tab, and the bar's items follow when the
// view loads. Only the selected stack is told when the frame appears or disappears. Pushes, pops
// and tab changes all lead to updateTabBar(), which derives the bar's visibility from the selected
// stack's top screen.
struct TabItem
{
    const char* titleKey;
    const char* image;
};

// By tag.
constexpr TabItem tabItems[] = {
    {"tabBar.scanner", "TabBar/scaner"},
    {"tabBar.map", "TabBar/map"},
    {"tabBar.test", "TabBar/test"},
    {"tabBar.settings", "TabBar/settings"},
};

ViewController* makeRoot(AppTabBarController::Tab tab, AppServices& services)
{
    if (tab == AppTabBarController::scan) {
        return new ScansViewController(services);
    }
    if (tab == AppTabBarController::map && services.map) {
        return new MapsViewController(services, *services.map);
    }
    if (tab == AppTabBarController::test) {
        return new TestsViewController(services);
    }
    if (tab == AppTabBarController::settings) {
        return new SettingsViewController(services);
    }
    // Reached by the map tab when the services hold no map: the tab stays, with a placeholder
    // under its title.
    return new TabPlaceholderViewController(Localizable::text(tabItems[tab].titleKey));
}

} // namespace

AppTabBarController::AppTabBarController(AppServices& services, QObject* parent)
    : ViewController(parent)
    , m_services(services)
    , m_items(new TabBarItemsModel(this))
{
    setPrefersNavigationBarHidden(true);
    for (const Tab tab : {scan, map, test, settings}) {
        auto* stack = new NavigationStack(makeRoot(tab, services), this, this);
        // Runs for a push or pop in any stack, but updateTabBar() looks only at the selected one,
        // so a change in another tab does not move the bar.
        const auto follow = [this](ViewController*, bool animated) { updateTabBar(animated); };
        connect(stack, &NavigationStack::pushed, this, follow);
        connect(stack, &NavigationStack::popped, this, follow);
        m_stacks[tab] = stack;
    }
    // Needs the stacks filled, as it reads the selected one. It takes the bar's first state from
    // that tab's root screen.
    updateTabBar(false);
}

QUrl AppTabBarController::viewUrl() const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Wendlebrook/Flows/TabBar/qml/AppTabBarView.qml"));
}

bool AppTabBarController::goBack()
{
    NavigationStack* shown = m_stacks.at(static_cast<std::size_t>(m_selectedIndex));
    ViewController* top = shown ? shown->topController() : nullptr;
    // Only passes the request on; false means that the top screen had nothing to go back from.
    return top && top->goBack();
}

QColor AppTabBarController::tintColor()
{
    return Style::mainBlue();
}

QColor AppTabBarController::unselectedItemTintColor()
{
    return Style::grey();
}

QColor AppTabBarController::barTintColor()
{
    return Style::white();
}

void AppTabBarController::updateTabBar(bool animated)
{
    const bool hidden = m_stacks[m_selectedIndex]->topController()->hidesTabBar();
    // Notifies only on a real change, so moving between two screens that both hide the bar emits
    // nothing.
    if (hidden != m_tabBarHidden) {
        m_tabBarHidden = hidden;
        emit tabBarHiddenChanged(animated);
    }
}

void AppTabBarController::viewDidLoad()
{
    for (const Tab tab : {scan, map, test, settings}) {
        const TabItem& item = tabItems[tab];
        const QString image = QString::fromLatin1(item.image);
        // Appended in tag order, so that a row number equals the tag that selectTab() expects. An
        // image that cannot be resolved leaves an empty URL, and the item keeps its title.
        m_items->append(
            {Localizable::text(item.titleKey),
             ResourceImageProvider::tintedUrl(image, unselectedItemTintColor()).value_or(QUrl()),
             ResourceImageProvider::tintedUrl(image, tintColor()).value_or(QUrl()), m_stacks[tab]});
    }
}

void AppTabBarController::viewWillAppear(bool animated)
{
    m_stacks[m_selectedIndex]->setShown(true, animated);
}

void AppTabBarController::viewWillDisappear(bool animated)
{
    m_stacks[m_selectedIndex]->setShown(false, animated);
}

void AppTabBarController::selectTab(int tag)
{
    if (tag < 0 || tag >= static_cast<int>(m_stacks.size())) {
        return;
    }
    if (tag != m_selectedIndex) {
        // The old stack is hidden while the index still points to it, and the new one is shown
        // after the index has moved.
        m_stacks[m_selectedIndex]->setShown(false, false);
        m_selectedIndex = tag;
        // If the frame itself is not visible, the stack stays hidden until viewWillAppear() shows
        // it.
        m_stacks[m_selectedIndex]->setShown(isVisible(), false);
        emit selectedIndexChanged();
        // Follows the index change, because the new tab's top screen decides whether the bar
        // hides.
        updateTabBar(false);
    }
    // Screens pushed inside any tab are left one level whenever the user picks a tab.
    m_services.scheduler.post([self = QPointer(this)] {
        if (!self) {
            return;
        }
        for (NavigationStack* stack : self->m_stacks) {
            stack->pop(false);
        }
    });
}
