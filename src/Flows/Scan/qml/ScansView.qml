// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Wendlebrook

// The scan list: "Your Devices" above "Other Devices", or the request for Bluetooth access.
// The saved devices are few and sit in the list's header; the others are the list's rows.
Rectangle {
    id: screen

    required property ScansViewController controller
    required property Navigation navigation

    color: Style.backgroundColor

    Text {
        id: accessBluetooth
        objectName: "accessBluetooth"
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
        anchors { leftMargin: 43; rightMargin: 43 }
        height: 100
        visible: !screen.controller.bluetoothAvailable
        text: screen.controller.accessMessage
        textFormat: Text.PlainText
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        font: Style.semibold(18)
        color: Style.mainTextColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
    }

    ScansTableView {
        objectName: "tableView"
        anchors { fill: parent; topMargin: 10 }
        visible: screen.controller.bluetoothAvailable
        controller: screen.controller
    }
}
