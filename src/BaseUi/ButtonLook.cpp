#include "ButtonLook.h"

#include "Models/Localizable.h"

namespace {

ButtonLook imageButton(const char* image, QSizeF size)
{
    ButtonLook look;
    look.image = QString::fromLatin1(image);
    look.size = size;
    return look;
}

// Done and Save: the title in the accent colour, smaller where the words run long.
ButtonLook barTextButton(const char* titleKey, const QString& languageCode)
{
    ButtonLook look;
    look.title = Localizable::text(titleKey);
    look.titleColor = QStringLiteral(" mainBlue");
    look.pressedTitleColor = QStringLiteral("grey");
    look.fontName = QStringLiteral("Gilroy-Medium");
    const bool longWords =
        languageCode == QLatin1String("ru") || languageCode == QLatin1String("fr");
    look.fontSize = longWords ? 17 : 19;
    look.titleAlignedRight = true;
    return look;
}

} // namespace

ButtonLook ButtonLook::of(ButtonStyle::Style style, const QString& languageCode)
{
    switch (style) {
    case ButtonStyle::Filled: {
        ButtonLook look;
        look.backgroundColor = QStringLiteral(" mainBlue");
        look.titleColor = QStringLiteral("white");
        look.pressedTitleColor = QStringLiteral("selectedBlue");
        look.fontName = QStringLiteral("Gilroy-Semibold");
        look.fontSize = 17;
        return look;
    }
    case ButtonStyle::Sound:
        return imageButton("Scanner/soundButton", {48, 48});
    case ButtonStyle::Info:
        return imageButton("Scanner/infoButton", {48, 48});
    case ButtonStyle::Favourite: {
        ButtonLook look = imageButton("Scanner/fav", {20, 20});
        look.selectedImage = QStringLiteral("Scanner/favPressed");
        return look;
    }
    case ButtonStyle::Back:
        return imageButton("Settings/back", {20, 60});
    case ButtonStyle::Done:
        return barTextButton("action.done", languageCode);
    case ButtonStyle::Save:
        return barTextButton("action.save", languageCode);
    case ButtonStyle::Location:
        return imageButton("Map/location", {48, 48});
    case ButtonStyle::Plus:
        return imageButton("Test/plus", {40, 40});
    case ButtonStyle::Minus:
        return imageButton("Test/minus", {40, 40});
    case ButtonStyle::SmallText: {
        ButtonLook look;
        look.titleColor = QStringLiteral("detailsTextColor");
        look.pressedTitleColor = QStringLiteral("white");
        look.fontName = QStringLiteral("Gilroy-Regular");
        look.fontSize = 13;
        return look;
    }
    }
    return {};
}
