// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Wendlebrook

// The "Notify When Lost" row: its title and a switch that shows `isOn` and reports every flip.
Item {
    id: cell

    required property string title
    required property bool isOn

    signal switched(bool isOn)

    implicitHeight: 50

    Text {
        anchors { left: parent.left; leftMargin: 16; right: notifySwitch.left; rightMargin: 5 }
        anchors.verticalCenter: parent.verticalCenter
        text: cell.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        font: Style.semibold(20)
        color: Style.mainTextColor
    }

    Switch {
        id: notifySwitch
        objectName: "notifySwitch"
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        width: 51
        height: 31
        padding: 0
        checked: cell.isOn
        onToggled: cell.switched(checked)

        // Space flips it as the control does by itself; Enter too.
        Accessible.name: cell.title
        Accessible.checkable: true
        Accessible.checked: checked
        focusPolicy: Qt.StrongFocus
        Keys.onReturnPressed: {
            toggle()
            toggled()
        }
        Keys.onEnterPressed: {
            toggle()
            toggled()
        }

        FocusRing {
            cornerRadius: notifySwitch.height / 2
        }

        indicator: Rectangle {
            implicitWidth: 51
            implicitHeight: 31
            radius: height / 2
            color: notifySwitch.checked ? Style.mainBlue : Style.white
            border.width: notifySwitch.checked ? 0 : 1.5
            border.color: Style.mainBlue

            Rectangle {
                x: notifySwitch.checked ? parent.width - width - 2 : 2
                anchors.verticalCenter: parent.verticalCenter
                width: 27
                height: 27
                radius: height / 2
                color: Style.white
                border.width: 0.5
                border.color: Style.separatorTableColor
            }
        }
        contentItem: Item {}
    }
}
