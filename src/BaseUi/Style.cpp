#include "Style.h"

#include "Fonts.h"
#include "Models/Localizable.h"
#include "NamedColors.h"
#include "ResourceImageProvider.h"
#include "Resources.h"
#include "ScreenSize.h"

QColor Style::color(const QString& name) const
{
    return NamedColors::color(name).value_or(QColor());
}

QFont Style::font(const QString& name, qreal size) const
{
    return Fonts::font(name, size).value_or(QFont());
}

QUrl Style::image(const QString& name) const
{
    return Resources::image(name).value_or(QUrl());
}

QUrl Style::tintedImage(const QString& name, const QColor& tint) const
{
    return ResourceImageProvider::tintedUrl(name, tint).value_or(QUrl());
}

QUrl Style::animation(const QString& name) const
{
    return Resources::animation(name).value_or(QUrl());
}

ButtonLook Style::buttonLook(ButtonStyle::Style style) const
{
    return ButtonLook::of(style, Localizable::languageCode());
}

qreal Style::screenHeight() const
{
    return ScreenSize::height();
}

qreal Style::screenWidth() const
{
    return ScreenSize::width();
}

QString Style::languageCode() const
{
    return Localizable::languageCode();
}
