// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include <QString>

/// The slides of the onboarding, in the order shown.
enum class OnboardingSlide { firstSlide, secondSlide, thirdSlide };

inline constexpr std::array allOnboardingSlides = {
    OnboardingSlide::firstSlide, OnboardingSlide::secondSlide, OnboardingSlide::thirdSlide};

/// Image name of the slide's picture.
QString image(OnboardingSlide slide);
/// The slide's text in the user's language, as written (line breaks included).
QString text(OnboardingSlide slide);
