// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ButtonLook.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

/// The style: the named colours, the typeface in its four weights, the images and animations
/// that QML draws by itself, button looks and the screen size. Each is a typed property or
/// accessor, so a misspelt name is an error of the QML lint or of the compiler instead of an
/// invisible colour at run time. C++ reads the same values through the static accessors.
class Style : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor mainBlue READ mainBlue CONSTANT)
    Q_PROPERTY(QColor selectedBlue READ selectedBlue CONSTANT)
    Q_PROPERTY(QColor white READ white CONSTANT)
    Q_PROPERTY(QColor black READ black CONSTANT)
    Q_PROPERTY(QColor grey READ grey CONSTANT)
    Q_PROPERTY(QColor mainTextColor READ mainTextColor CONSTANT)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor CONSTANT)
    Q_PROPERTY(QColor sectionColor READ sectionColor CONSTANT)
    Q_PROPERTY(QColor separatorTableColor READ separatorTableColor CONSTANT)
    Q_PROPERTY(QColor detailsTextColor READ detailsTextColor CONSTANT)
    Q_PROPERTY(QColor gradient1 READ gradient1 CONSTANT)
    Q_PROPERTY(QColor gradient2 READ gradient2 CONSTANT)
    Q_PROPERTY(QColor gradient3 READ gradient3 CONSTANT)
    Q_PROPERTY(QColor gradient4 READ gradient4 CONSTANT)
    Q_PROPERTY(QColor focusRingColor READ focusRingColor CONSTANT)
    Q_PROPERTY(QColor focusRingHaloColor READ focusRingHaloColor CONSTANT)
    Q_PROPERTY(qreal focusRingWidth READ focusRingWidth CONSTANT)
    Q_PROPERTY(qreal focusRingHaloWidth READ focusRingHaloWidth CONSTANT)
    Q_PROPERTY(QUrl onboardingBackground READ onboardingBackground CONSTANT)
    Q_PROPERTY(QUrl distanceBackground READ distanceBackground CONSTANT)
    Q_PROPERTY(QUrl detailsBackground READ detailsBackground CONSTANT)
    Q_PROPERTY(QUrl blueCircle READ blueCircle CONSTANT)
    Q_PROPERTY(QUrl spinner READ spinner CONSTANT)
    Q_PROPERTY(QUrl chevron READ chevron CONSTANT)
    Q_PROPERTY(QUrl buttonAnimation READ buttonAnimation CONSTANT)
    Q_PROPERTY(QUrl searchAnimation READ searchAnimation CONSTANT)
    Q_PROPERTY(QUrl loadingAnimation READ loadingAnimation CONSTANT)
    Q_PROPERTY(qreal screenHeight READ screenHeight CONSTANT)
    Q_PROPERTY(qreal screenWidth READ screenWidth CONSTANT)
    Q_PROPERTY(QString languageCode READ languageCode CONSTANT)

public:
    using QObject::QObject;

    static QColor mainBlue();
    static QColor selectedBlue();
    static QColor white();
    static QColor black();
    static QColor grey();
    static QColor mainTextColor();
    static QColor backgroundColor();
    static QColor sectionColor();
    static QColor separatorTableColor();
    static QColor detailsTextColor();
    static QColor gradient1();
    static QColor gradient2();
    static QColor gradient3();
    static QColor gradient4();

    /// The keyboard's mark around the focused control: a dark ring over a light halo, so that
    /// it shows on the white rows, the blue buttons, the grey screens and the map alike.
    static QColor focusRingColor();
    static QColor focusRingHaloColor();
    static qreal focusRingWidth();
    static qreal focusRingHaloWidth();

    /// The typeface in one weight at `size` points.
    Q_INVOKABLE static QFont semibold(qreal size);
    Q_INVOKABLE static QFont medium(qreal size);
    Q_INVOKABLE static QFont regular(qreal size);
    Q_INVOKABLE static QFont light(qreal size);

    static QUrl onboardingBackground();
    /// Behind a device's distance in the scan list.
    static QUrl distanceBackground();
    static QUrl detailsBackground();
    static QUrl blueCircle();
    static QUrl spinner();
    /// At the end of a row that opens another screen.
    static QUrl chevron();
    static QUrl searchAnimation();
    static QUrl buttonAnimation();
    static QUrl loadingAnimation();

    Q_INVOKABLE ButtonLook buttonLook(ButtonStyle::Style style) const;

    static qreal screenHeight();
    static qreal screenWidth();
    static QString languageCode();
};
