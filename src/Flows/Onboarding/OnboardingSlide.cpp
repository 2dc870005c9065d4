// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "OnboardingSlide.h"

#include "Models/Localizable.h"

// Maps each onboarding slide to its picture's resource name and its localized text, through one
// switch per function.
QString image(OnboardingSlide slide)
{
    switch (slide) {
    case OnboardingSlide::firstSlide:
        return QStringLiteral("Onboarding/first");
    case OnboardingSlide::secondSlide:
        return QStringLiteral("Onboarding/second");
    case OnboardingSlide::thirdSlide:
        return QStringLiteral("Onboarding/third");
    }
    // Reached only by a value outside the enumerators. With no default label, compilers can warn
    // when a new slide is left unhandled.
    return {};
}

QString text(OnboardingSlide slide)
{
    switch (slide) {
    case OnboardingSlide::firstSlide:
        return Localizable::text("onboarding.first");
    case OnboardingSlide::secondSlide:
        return Localizable::text("onboarding.second");
    case OnboardingSlide::thirdSlide:
        return Localizable::text("onboarding.third");
    }
    return {};
}
