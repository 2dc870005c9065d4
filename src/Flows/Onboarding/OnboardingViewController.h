// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BaseUi/ViewController.h"
#include "OnboardingSlide.h"
#include "OnboardingSlidesModel.h"

struct AppServices;

/// Three full-screen slides that the user steps through with one "Continue" button (the slides
/// do not follow a swipe); after the last one, the tab bar.
class OnboardingViewController : public ViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the loading screen.")
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(OnboardingSlidesModel* slides READ slides CONSTANT)
    Q_PROPERTY(QString continueTitle READ continueTitle CONSTANT)

public:
    explicit OnboardingViewController(AppServices& services, QObject* parent = nullptr);

    QUrl viewUrl() const override;

    int currentIndex() const { return m_currentIndex; }
    /// The slides, their texts in upper case as shown.
    OnboardingSlidesModel* slides() const { return m_slides; }
    QString continueTitle() const;

    /// The continue button: the next slide, or the tab bar after the last one.
    Q_INVOKABLE void nextPage();

signals:
    void currentIndexChanged();

private:
    AppServices& m_services;
    const std::array<OnboardingSlide, 3> m_props = allOnboardingSlides;
    OnboardingSlidesModel* m_slides = nullptr;
    int m_currentIndex = 0;
};
