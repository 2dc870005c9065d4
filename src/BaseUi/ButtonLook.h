// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

/// The styles of the shared button; the style decides the button's whole look.
namespace ButtonStyle {
Q_NAMESPACE
QML_ELEMENT

enum Style {
    Filled,
    Sound,
    Info,
    Favourite,
    Back,
    Done,
    Save,
    Location,
    Plus,
    Minus,
    SmallText,
};
Q_ENUM_NS(Style)

} // namespace ButtonStyle

/// How a button of one style looks: its image or its title, colours and font. An empty image
/// draws the title; an image button's title is only its name for screen readers. An invalid
/// colour is left to the platform.
class ButtonLook
{
    Q_GADGET
    QML_VALUE_TYPE(buttonLook)
    Q_PROPERTY(QUrl image MEMBER image CONSTANT)
    Q_PROPERTY(QUrl selectedImage MEMBER selectedImage CONSTANT)
    Q_PROPERTY(QSizeF size MEMBER size CONSTANT)
    Q_PROPERTY(QColor backgroundColor MEMBER backgroundColor CONSTANT)
    Q_PROPERTY(QColor titleColor MEMBER titleColor CONSTANT)
    Q_PROPERTY(QColor pressedTitleColor MEMBER pressedTitleColor CONSTANT)
    Q_PROPERTY(QFont font MEMBER font CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(bool titleAlignedRight MEMBER titleAlignedRight CONSTANT)
    Q_PROPERTY(bool hasImage READ hasImage CONSTANT)

public:
    /// The look of `style` for the language with two-letter code `languageCode`.
    static ButtonLook of(ButtonStyle::Style style, const QString& languageCode);

    bool hasImage() const { return !image.isEmpty(); }
    /// The image drawn while the button is `selected` or not.
    Q_INVOKABLE QUrl imageFor(bool selected) const
    {
        return selected && !selectedImage.isEmpty() ? selectedImage : image;
    }

    QUrl image;
    /// Shown while the button is selected; empty keeps `image`.
    QUrl selectedImage;
    /// Empty: sized by the layout of the screen that uses it.
    QSizeF size;
    QColor backgroundColor;
    QColor titleColor;
    QColor pressedTitleColor;
    QFont font;
    QString title;
    bool titleAlignedRight = false;

    bool operator==(const ButtonLook&) const = default;
};
