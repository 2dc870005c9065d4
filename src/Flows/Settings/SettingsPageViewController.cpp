// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsPageViewController.h"

#include "BaseUi/BarButtonItem.h"
#include "BaseUi/NavigationStack.h"

// Sets a pushed screen up without the tab bar and sends its back button and the swipe through one
// guarded pop.
SettingsPageViewController::SettingsPageViewController(QObject* parent)
    : ViewController(parent)
{
    setHidesTabBar(true);
    setBarButtonItems(new BarButtonItem(
                          ButtonStyle::Back, [this] { backButtonClick(); }, this),
                      nullptr);
}

void SettingsPageViewController::backButtonClick()
{
    // A screen in no stack, or no longer on top, pops nothing, so it cannot remove another screen.
    if (NavigationStack* stack = navigationController(); stack && stack->topController() == this) {
        stack->pop(true);
    }
}

void SettingsPageViewController::swipeBack()
{
    backButtonClick();
}
