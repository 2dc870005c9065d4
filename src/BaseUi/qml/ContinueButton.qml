// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Wendlebrook

// The animated primary button: a light sweeping over the accent colour, under the title.
AbstractButton {
    id: button

    property real radius: 0

    text: qsTrId("action.continue")
    font: Style.semibold(17)

    Accessible.name: text
    focusPolicy: Qt.StrongFocus
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    FocusRing {
        cornerRadius: button.radius
    }

    background: Rectangle {
        radius: button.radius
        color: Style.mainBlue
        clip: true

        // Drawn at the animation's own size and scaled to cover the button.
        LoopingAnimation {
            readonly property size frame: Qt.size(358, 52)

            anchors.centerIn: parent
            width: frame.width
            height: frame.height
            scale: Math.max(parent.width / frame.width, parent.height / frame.height)
            visible: parent.width > 0
            source: Style.buttonAnimation
        }
    }

    contentItem: Text {
        text: button.text
        textFormat: Text.PlainText
        font: button.font
        color: button.down ? Style.grey : Style.white
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
