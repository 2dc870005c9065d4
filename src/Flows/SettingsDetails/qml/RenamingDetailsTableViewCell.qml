// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Wendlebrook

// The name row of the device settings: "Device Name", the name, and a chevron; a tap renames.
// The name came from the radio or the user: plain text, cut to fit.
Item {
    id: cell

    required property string title
    required property string name

    signal tapped()

    implicitHeight: 50

    // A button named by its title; the name it would change is its description.
    Accessible.role: Accessible.Button
    Accessible.name: cell.title
    Accessible.description: cell.name
    Accessible.focusable: true
    Accessible.onPressAction: cell.tapped()
    activeFocusOnTab: true
    Keys.onReturnPressed: cell.tapped()
    Keys.onEnterPressed: cell.tapped()
    Keys.onSpacePressed: cell.tapped()

    // Inside the row: the row below would cover a ring beyond it.
    FocusRing {
        outset: -2
        cornerRadius: 8
    }

    Text {
        id: titleLabel
        anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
        width: Math.min(implicitWidth, (parent.width - 16 - 5 - 2 - 24 - 16) * 0.6)
        text: cell.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        font: Style.semibold(20)
        color: Style.mainTextColor
    }

    Text {
        objectName: "deviceNameLabel"
        anchors { left: titleLabel.right; leftMargin: 5; right: chevron.left; rightMargin: 2 }
        anchors.verticalCenter: parent.verticalCenter
        text: cell.name
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        horizontalAlignment: Text.AlignRight
        font: Style.semibold(16)
        color: Style.mainBlue
    }

    Image {
        id: chevron
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        width: 24
        height: 24
        source: Style.chevron
        // Points towards where the row leads: the other way in a right-to-left layout.
        mirror: LayoutMirroring.enabled
        sourceSize.width: 24
        sourceSize.height: 24
    }

    MouseArea {
        objectName: "renamingCell"
        anchors.fill: parent
        onClicked: cell.tapped()
    }
}
