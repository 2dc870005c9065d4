// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ViewController.h"

class NavigationStack;

/// A presented screen that holds a navigation stack of its own, so that the screens in it have
/// their navigation bar and buttons while they are shown over everything else.
class NavigationController : public ViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screens that present others.")
    Q_PROPERTY(NavigationStack* stack READ stack CONSTANT)

public:
    /// A stack whose root is `root`; takes ownership of it.
    explicit NavigationController(ViewController* root, QObject* parent = nullptr);

    QUrl viewUrl() const override;
    NavigationStack* stack() const { return m_stack; }
    /// The way back of the stack's top screen.
    bool goBack() override;

protected:
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    NavigationStack* m_stack = nullptr;
};
