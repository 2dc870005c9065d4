#pragma once

#include <QObject>
#include <QSizeF>
#include <QString>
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

/// How a button of one style looks. Names are those of the named colours, fonts and images;
/// an empty name leaves that part to the platform.
class ButtonLook
{
    Q_GADGET
    QML_VALUE_TYPE(buttonLook)
    Q_PROPERTY(QString image MEMBER image CONSTANT)
    Q_PROPERTY(QString selectedImage MEMBER selectedImage CONSTANT)
    Q_PROPERTY(QSizeF size MEMBER size CONSTANT)
    Q_PROPERTY(QString backgroundColor MEMBER backgroundColor CONSTANT)
    Q_PROPERTY(QString titleColor MEMBER titleColor CONSTANT)
    Q_PROPERTY(QString pressedTitleColor MEMBER pressedTitleColor CONSTANT)
    Q_PROPERTY(QString fontName MEMBER fontName CONSTANT)
    Q_PROPERTY(qreal fontSize MEMBER fontSize CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(bool titleAlignedRight MEMBER titleAlignedRight CONSTANT)

public:
    /// The look of `style` for the language with two-letter code `languageCode`.
    static ButtonLook of(ButtonStyle::Style style, const QString& languageCode);

    QString image;
    /// Shown while the button is selected; empty keeps `image`.
    QString selectedImage;
    /// Empty: sized by the layout of the screen that uses it.
    QSizeF size;
    QString backgroundColor;
    QString titleColor;
    QString pressedTitleColor;
    QString fontName;
    qreal fontSize = 0;
    QString title;
    bool titleAlignedRight = false;

    bool operator==(const ButtonLook&) const = default;
};
