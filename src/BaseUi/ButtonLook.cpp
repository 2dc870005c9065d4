// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ButtonLook.h"

#include "Models/Localizable.h"
#include "Resources.h"
#include "Style.h"

namespace {

// The title of an image button is not drawn: it is the name a screen reader says.
ButtonLook imageButton(const char* image, QSizeF size, const char* titleKey)
{
    ButtonLook look;
    // An image that is not found leaves an empty URL: hasImage() is then false and the button
    // draws its title instead.
    look.image = Resources::image(QString::fromLatin1(image)).value_or(QUrl());
    look.size = size;
    look.title = Localizable::text(titleKey);
    return look;
}

// Done and Save: the title in the accent colour, smaller where the words run long.
ButtonLook barTextButton(const char* titleKey, const QString& languageCode)
{
    ButtonLook look;
    look.title = Localizable::text(titleKey);
    look.titleColor = Style::mainBlue();
    look.pressedTitleColor = Style::grey();
    // The comparison is exact: "fr" gets size 17, while "fr_CA" or "FR" would get 19. Callers must
    // pass the bare lower-case code.
    const bool longWords =
        languageCode == QLatin1String("ru") || languageCode == QLatin1String("fr");
    look.font = Style::medium(longWords ? 17 : 19);
    look.titleAlignedRight = true;
    return look;
}

} // namespace

// Builds a fresh look on each call. What a case leaves unset keeps its default, such as an empty
// image, an empty size or an invalid colour. The language code affects just Done and Save.
ButtonLook ButtonLook::of(ButtonStyle::Style style, const QString& languageCode)
{
    switch (style) {
    case ButtonStyle::Filled: {
        // Sets neither title nor size, so the user of this look has to supply both.
        ButtonLook look;
        look.backgroundColor = Style::mainBlue();
        look.titleColor = Style::white();
        look.pressedTitleColor = Style::selectedBlue();
        look.font = Style::semibold(17);
        return look;
    }
    case ButtonStyle::Sound: {
        // Filled while the sound plays.
        ButtonLook look = imageButton("Scanner/soundButton", {48, 48}, "button.playSound");
        // If this image is missing the URL stays empty, and imageFor(true) falls back to the
        // normal image.
        look.selectedImage =
            Resources::image(QStringLiteral("Scanner/soundButtonOn")).value_or(QUrl());
        return look;
    }
    case ButtonStyle::Info:
        return imageButton("Scanner/infoButton", {48, 48}, "button.deviceSettings");
    case ButtonStyle::Favourite: {
        ButtonLook look = imageButton("Scanner/fav", {20, 20}, "button.saveDevice");
        look.selectedImage =
            Resources::image(QStringLiteral("Scanner/favPressed")).value_or(QUrl());
        return look;
    }
    case ButtonStyle::Back:
        return imageButton("Settings/back", {20, 60}, "button.back");
    case ButtonStyle::Done:
        return barTextButton("action.done", languageCode);
    case ButtonStyle::Save:
        return barTextButton("action.save", languageCode);
    case ButtonStyle::Location:
        return imageButton("Map/location", {48, 48}, "button.myLocation");
    case ButtonStyle::Plus:
        return imageButton("Test/plus", {40, 40}, "button.higherFrequency");
    case ButtonStyle::Minus:
        return imageButton("Test/minus", {40, 40}, "button.lowerFrequency");
    // Like Filled, this has no title or size of its own; the background colour also stays invalid,
    // which leaves it to the platform.
    case ButtonStyle::SmallText: {
        ButtonLook look;
        look.titleColor = Style::detailsTextColor();
        look.pressedTitleColor = Style::white();
        look.font = Style::regular(13);
        return look;
    }
    }
    // Each enumerator returns above, so this is reached just for a value outside the enum. With no
    // default case, a compiler can warn when a new style is not handled.
    return {};
}
