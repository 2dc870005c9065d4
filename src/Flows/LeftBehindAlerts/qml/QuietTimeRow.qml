// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Wendlebrook

// One end of the quiet hours: its label, and its time between a button a quarter of an hour
// earlier and one a quarter of an hour later.
Item {
    id: row

    required property string label
    required property string time
    required property string earlierName
    required property string laterName
    property real fontSize: 20

    signal stepped(int direction)

    height: 48

    Rectangle {
        anchors { left: parent.left; leftMargin: 16; right: parent.right; top: parent.top }
        height: 1
        color: Style.separatorTableColor
    }

    Text {
        anchors { left: parent.left; leftMargin: 16; right: earlierButton.left; rightMargin: 8 }
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        textFormat: Text.PlainText
        font: Style.medium(row.fontSize)
        color: Style.mainTextColor
        elide: Text.ElideRight
    }

    StepButton {
        id: earlierButton
        objectName: "earlierButton"
        anchors { right: timeLabel.left; verticalCenter: parent.verticalCenter }
        image: "−"
        Accessible.name: row.earlierName
        onClicked: row.stepped(-1)
    }

    Text {
        id: timeLabel
        objectName: "timeLabel"
        anchors { right: laterButton.left; verticalCenter: parent.verticalCenter }
        width: 96
        text: row.time
        textFormat: Text.PlainText
        font: Style.medium(row.fontSize)
        color: Style.detailsTextColor
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
        Accessible.role: Accessible.StaticText
        Accessible.name: row.label + " " + row.time
    }

    StepButton {
        id: laterButton
        objectName: "laterButton"
        anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
        image: "+"
        Accessible.name: row.laterName
        onClicked: row.stepped(1)
    }

    component StepButton: AbstractButton {
        id: button

        property string image

        width: 40
        height: 40
        // Reached with Tab; Space presses it as the control does by itself, Enter too.
        focusPolicy: Qt.StrongFocus
        Keys.onReturnPressed: button.clicked()
        Keys.onEnterPressed: button.clicked()
        Accessible.role: Accessible.Button

        // A circle inside the button: the row is barely taller than it.
        FocusRing {
            outset: -2
            cornerRadius: button.width / 2
        }

        background: Rectangle {
            anchors.centerIn: parent
            width: 30
            height: 30
            radius: 15
            color: button.down ? Style.selectedBlue : Style.backgroundColor
        }
        contentItem: Text {
            text: button.image
            textFormat: Text.PlainText
            font: Style.semibold(20)
            color: Style.mainBlue
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
