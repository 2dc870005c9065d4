// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BaseUi/ViewController.h"

/// A tab's root screen that shows its title only, large and without a navigation bar, standing
/// in for the screen that the tab will hold.
class TabPlaceholderViewController : public ViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the tab bar.")

public:
    explicit TabPlaceholderViewController(const QString& title, QObject* parent = nullptr);

    QUrl viewUrl() const override;
};
