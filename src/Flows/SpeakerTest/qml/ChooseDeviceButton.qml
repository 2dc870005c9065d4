// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Wendlebrook

// "Select Device": the output image, the title and a chevron on a white bar.
AbstractButton {
    id: button

    required property url image
    required property url chevron

    Accessible.name: text
    focusPolicy: Qt.StrongFocus
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    FocusRing {}

    background: Rectangle {
        color: Style.white
        radius: 4
    }

    // Its own children rather than a content item, which is made late and may hold no ids.
    Image {
        id: imageBtn
        // Anchored, not placed: the picture leads the line in either direction.
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        sourceSize.width: 24
        sourceSize.height: 24
        fillMode: Image.Pad
        source: button.image
    }
    Image {
        id: chevronBtn
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        sourceSize.width: 24
        sourceSize.height: 24
        fillMode: Image.Pad
        source: button.chevron
        // Points towards where the button leads: the other way in a right-to-left layout.
        mirror: LayoutMirroring.enabled
    }
    Text {
        id: labelBtn
        anchors.left: imageBtn.right
        anchors.leftMargin: 16
        anchors.right: chevronBtn.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        height: 24
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
        text: button.text
        textFormat: Text.PlainText
        font: Style.medium(20)
        color: Style.mainTextColor
    }
}
