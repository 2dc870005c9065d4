// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Wendlebrook

// One onboarding slide: the picture over the background, the text on a panel below it.
Rectangle {
    id: cell

    required property string text
    required property url image

    // Only the slide on screen is read; its picture only illustrates the text.
    Accessible.role: Accessible.StaticText
    Accessible.name: cell.text
    Accessible.ignored: !ListView.isCurrentItem

    color: Style.white
    clip: true

    Image {
        id: backgroundImageView
        width: Style.screenWidth
        height: Style.screenHeight
        source: Style.onboardingBackground
        sourceSize.width: width
        sourceSize.height: height
        fillMode: Image.PreserveAspectCrop
        // Drawn at the screen's size once per slide: not worth keeping in the shared cache.
        cache: false

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Style.screenHeight * 0.10
            width: Style.screenWidth * 0.63
            height: Style.screenHeight * 0.41
            source: cell.image
            sourceSize.width: width
            sourceSize.height: height
            fillMode: Image.PreserveAspectFit
            cache: false
        }
    }

    Rectangle {
        id: viewText
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        anchors { leftMargin: 16; rightMargin: 16; bottomMargin: 156 }
        height: 112
        radius: 10
        color: Style.white

        Text {
            anchors.fill: parent
            text: cell.text
            textFormat: Text.PlainText
            font: Style.semibold(28)
            color: Style.black
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
