// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Style.h"

#include "Fonts.h"
#include "Models/Localizable.h"
#include "NamedColors.h"
#include "Resources.h"
#include "ScreenSize.h"

namespace {

// The tables stay the one place that knows the names; an unknown name gives the platform's
// default, which the style's test reports.
QColor named(const char* name)
{
    // QColor() is an invalid colour, so isValid() tells a missed name from a real black.
    return NamedColors::color(QString::fromLatin1(name)).value_or(QColor());
}

QFont font(const char* name, qreal size)
{
    // QFont() is the application's default font, so a missed name loses the requested size as well
    // as the typeface.
    return Fonts::font(QString::fromLatin1(name), size).value_or(QFont());
}

} // namespace

QColor Style::mainBlue()
{
    return named(" mainBlue");
}

QColor Style::selectedBlue()
{
    return named("selectedBlue");
}

QColor Style::white()
{
    return named("white");
}

QColor Style::black()
{
    return named("black");
}

QColor Style::grey()
{
    return named("grey");
}

QColor Style::mainTextColor()
{
    return named("mainTextColor");
}

QColor Style::backgroundColor()
{
    return named("backgroundColor");
}

QColor Style::sectionColor()
{
    return named("sectionColor");
}

QColor Style::separatorTableColor()
{
    return named("separatorTableColor");
}

QColor Style::detailsTextColor()
{
    return named("detailsTextColor");
}

QColor Style::gradient1()
{
    return named("gradient1");
}

QColor Style::gradient2()
{
    return named("gradient2");
}

QColor Style::gradient3()
{
    return named("gradient3");
}

QColor Style::gradient4()
{
    return named("gradient4");
}

QColor Style::focusRingColor()
{
    // Written out here and not looked up by name, so it cannot come out invalid as the named
    // colours can. The parts are red 16, green 26 and blue 51, and it is opaque because no alpha
    // is given.
    return QColor(0x10, 0x1A, 0x33);
}

QColor Style::focusRingHaloColor()
{
    // Independent of the named "white": changing that entry leaves the halo as it is.
    return QColor(0xFF, 0xFF, 0xFF);
}

qreal Style::focusRingWidth()
{
    return 3;
}

qreal Style::focusRingHaloWidth()
{
    return 2;
}

QFont Style::semibold(qreal size)
{
    // The weight is chosen by the name of the face alone; no weight is set on the font here, nor
    // in the three methods below.
    return font("Gilroy-Semibold", size);
}

QFont Style::medium(qreal size)
{
    return font("Gilroy-Medium", size);
}

QFont Style::regular(qreal size)
{
    return font("Gilroy-Regular", size);
}

QFont Style::light(qreal size)
{
    return font("Gilroy-Light", size);
}

QUrl Style::onboardingBackground()
{
    // Image names carry neither folder nor suffix: this one becomes
    // "qrc:/images/Onboarding/background.svg" if that file is in the resources. Otherwise the URL
    // is empty, and no error is raised here.
    return Resources::image(QStringLiteral("Onboarding/background")).value_or(QUrl());
}

QUrl Style::distanceBackground()
{
    return Resources::image(QStringLiteral("Scanner/distanceBacground")).value_or(QUrl());
}

QUrl Style::detailsBackground()
{
    return Resources::image(QStringLiteral("Scanner/detailsBackgroundImage")).value_or(QUrl());
}

QUrl Style::blueCircle()
{
    return Resources::image(QStringLiteral("Scanner/blue_circle")).value_or(QUrl());
}

QUrl Style::spinner()
{
    return Resources::image(QStringLiteral("Scanner/spinner")).value_or(QUrl());
}

QUrl Style::chevron()
{
    return Resources::image(QStringLiteral("Settings/chevron")).value_or(QUrl());
}

QUrl Style::searchAnimation()
{
    // Animations are looked up in a folder of their own with another suffix: "search" becomes
    // "qrc:/animations/search.json", or an empty URL if there is no such file.
    return Resources::animation(QStringLiteral("search")).value_or(QUrl());
}

QUrl Style::buttonAnimation()
{
    return Resources::animation(QStringLiteral("button-animation")).value_or(QUrl());
}

QUrl Style::loadingAnimation()
{
    return Resources::animation(QStringLiteral("loadingAnimation")).value_or(QUrl());
}

ButtonLook Style::buttonLook(ButtonStyle::Style style) const
{
    // The language code is read again on each call and not kept here, so a look fetched earlier
    // does not change with it.
    return ButtonLook::of(style, Localizable::languageCode());
}

qreal Style::screenHeight()
{
    // Can be declared CONSTANT because ScreenSize keeps the size it found on first use; the same
    // holds for the width.
    return ScreenSize::height();
}

qreal Style::screenWidth()
{
    return ScreenSize::width();
}

QString Style::languageCode()
{
    // The property is CONSTANT and has no change signal, so a QML binding to it is not evaluated
    // again if the code changes.
    return Localizable::languageCode();
}
