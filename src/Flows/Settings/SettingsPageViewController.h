// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BaseUi/ViewController.h"

/// A screen pushed by the settings list: it hides the tab bar, carries a large title of its own
/// and goes back with the back button or a swipe in from the left edge.
class SettingsPageViewController : public ViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings screen.")

public:
    explicit SettingsPageViewController(QObject* parent = nullptr);

    /// Pops the screen, animated, when it is the top of its stack.
    Q_INVOKABLE void backButtonClick();
    /// The swipe from the left edge has ended.
    Q_INVOKABLE void swipeBack();
};
