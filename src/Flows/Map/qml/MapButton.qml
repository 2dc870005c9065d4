// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Wendlebrook

// The device button over the map: the current choice and a chevron that says whether the
// list is open.
Rectangle {
    id: button

    required property string title
    required property url image

    signal clicked()

    radius: 8

    Accessible.role: Accessible.Button
    Accessible.name: button.title
    Accessible.description: qsTrId("map.chooseDevice")
    Accessible.focusable: true
    Accessible.onPressAction: button.clicked()
    activeFocusOnTab: true
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()
    Keys.onSpacePressed: button.clicked()

    FocusRing {
        cornerRadius: button.radius
    }
    color: Qt.alpha(Style.backgroundColor, 0.8)
    border { width: 1; color: Style.backgroundColor }

    Text {
        id: labelBtn
        anchors { left: parent.left; leftMargin: 21; right: imageBtn.left; rightMargin: 8 }
        anchors.verticalCenter: parent.verticalCenter
        text: button.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        horizontalAlignment: Text.AlignHCenter
        font: Style.semibold(20)
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 14
        color: Style.mainTextColor
    }

    Image {
        id: imageBtn
        anchors { right: parent.right; rightMargin: 21; verticalCenter: parent.verticalCenter }
        width: 24
        height: 24
        sourceSize.width: 24
        sourceSize.height: 24
        source: button.image
        cache: false
    }

    TapHandler {
        onTapped: button.clicked()
    }
}
