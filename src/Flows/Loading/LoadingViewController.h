// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BaseUi/ViewController.h"

#include <chrono>

struct AppServices;

/// The first screen of every launch: a looping animation for five seconds, then the onboarding
/// on the first launch and the tab bar afterwards. It stays at the bottom of the stack.
class LoadingViewController : public ViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made at launch.")
    Q_PROPERTY(QUrl animation READ animation CONSTANT)
    Q_PROPERTY(bool animationPlaying READ isAnimationPlaying NOTIFY animationPlayingChanged)

public:
    static constexpr std::chrono::seconds delay{5};

    explicit LoadingViewController(AppServices& services, QObject* parent = nullptr);

    QUrl viewUrl() const override;
    static QUrl animation();
    bool isAnimationPlaying() const { return m_animationPlaying; }

signals:
    void animationPlayingChanged();

protected:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

private:
    void moveOn();

    AppServices& m_services;
    bool m_animationPlaying = true;
};
