// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Wendlebrook

// The first visit's explanation over the map, until it is tapped.
Item {
    id: tutorial

    required property MapsViewController controller
    readonly property bool smallerPinText: Style.languageCode === "ru" || Style.languageCode === "fr"
    readonly property bool smallerText: smallerPinText || Style.languageCode === "de"

    // Over the whole map until it is pressed: a button that says what it explains.
    Accessible.role: Accessible.Button
    Accessible.name: tutorial.controller.tutorialDisplay
    Accessible.description: tutorial.controller.tutorialDetails
    Accessible.focusable: true
    Accessible.onPressAction: tutorial.controller.imageViewTapped()
    activeFocusOnTab: true
    Keys.onReturnPressed: tutorial.controller.imageViewTapped()
    Keys.onEnterPressed: tutorial.controller.imageViewTapped()
    Keys.onSpacePressed: tutorial.controller.imageViewTapped()

    Image {
        id: tutorialImageView
        anchors.fill: parent
        source: tutorial.controller.tutorialBackground
        fillMode: Image.Stretch
        cache: false

        Image {
            id: pinTutorialImageView
            x: 146
            y: 0.3 * Style.screenHeight
            width: 60
            height: 81
            sourceSize.width: 60
            sourceSize.height: 81
            fillMode: Image.Pad
            source: tutorial.controller.tutorialPin
            cache: false
        }

        Image {
            id: labeleTutorialImageView
            anchors { top: pinTutorialImageView.bottom; topMargin: 16 }
            anchors.horizontalCenter: parent.horizontalCenter
            width: 352
            height: 96
            source: tutorial.controller.tutorialLabel
            cache: false

            Text {
                id: textPinLabel
                anchors { fill: parent; topMargin: 13; bottomMargin: 13; leftMargin: 17; rightMargin: 17 }
                text: tutorial.controller.tutorialDetails
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font: Style.regular(tutorial.smallerPinText ? 18 : 20)
                fontSizeMode: Text.Fit
                minimumPixelSize: 12
                color: Style.detailsTextColor
            }
        }

        Image {
            id: triagleTutorialImageView
            x: 164
            y: labeleTutorialImageView.y + 8 - height
            width: 24
            height: 12
            source: tutorial.controller.tutorialTriangle
            cache: false
        }

        Text {
            id: textLabel
            anchors { left: parent.left; right: parent.right; leftMargin: 60; rightMargin: 60 }
            anchors { bottom: parent.bottom; bottomMargin: 0.114 * Style.screenHeight }
            height: 80
            text: tutorial.controller.tutorialDisplay
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font: Style.regular(tutorial.smallerText ? 16 : 18)
            fontSizeMode: Text.Fit
            minimumPixelSize: 12
            color: Style.white
        }
    }

    TapHandler {
        onTapped: tutorial.controller.imageViewTapped()
    }
}
