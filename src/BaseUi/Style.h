#pragma once

#include "ButtonLook.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

/// The style for QML: named colours, fonts, images, animations, button looks and the screen
/// size, all looked up by name. A name that finds nothing gives the platform's default: an
/// invalid colour, the default font, an empty address.
class Style : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal screenHeight READ screenHeight CONSTANT)
    Q_PROPERTY(qreal screenWidth READ screenWidth CONSTANT)
    Q_PROPERTY(QString languageCode READ languageCode CONSTANT)

public:
    using QObject::QObject;

    Q_INVOKABLE QColor color(const QString& name) const;
    Q_INVOKABLE QFont font(const QString& name, qreal size) const;
    Q_INVOKABLE QUrl image(const QString& name) const;
    /// The image with every drawn pixel in `tint`, as a tab bar draws its items.
    Q_INVOKABLE QUrl tintedImage(const QString& name, const QColor& tint) const;
    Q_INVOKABLE QUrl animation(const QString& name) const;
    Q_INVOKABLE ButtonLook buttonLook(ButtonStyle::Style style) const;

    qreal screenHeight() const;
    qreal screenWidth() const;
    QString languageCode() const;
};
