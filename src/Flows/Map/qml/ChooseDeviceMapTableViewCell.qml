// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Wendlebrook

// One row of the map's device list: "All Devices" or a saved device's name, checked when
// chosen. Names came over the radio or from the user: plain text, cut to fit.
Item {
    id: cell

    required property int index
    required property string title
    required property bool checked
    // The last row draws no separator: it would cut across the panel's rounded corners.
    property bool last: false

    signal chosen(int row)

    objectName: "chooseRow" + index
    height: 46

    Accessible.role: Accessible.RadioButton
    Accessible.name: cell.title
    Accessible.checkable: true
    Accessible.checked: cell.checked
    Accessible.focusable: true
    Accessible.onPressAction: cell.chosen(cell.index)
    activeFocusOnTab: true
    Keys.onReturnPressed: cell.chosen(cell.index)
    Keys.onEnterPressed: cell.chosen(cell.index)
    Keys.onSpacePressed: cell.chosen(cell.index)

    // Inside the row: the panel clips at its edges.
    FocusRing {
        outset: -2
    }

    Text {
        id: titleLabel
        anchors { left: parent.left; leftMargin: 16; right: checkmark.left; rightMargin: 8 }
        anchors.verticalCenter: parent.verticalCenter
        text: cell.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        // At the leading edge whatever the name's script: mirroring turns this to the right in a
        // right-to-left language.
        horizontalAlignment: Text.AlignLeft
        font: Style.regular(17)
        color: Style.mainTextColor
    }

    Text {
        id: checkmark
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        width: 16
        visible: cell.checked
        text: "\u2713"
        textFormat: Text.PlainText
        font: Style.semibold(17)
        color: Style.mainBlue
    }

    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        visible: !cell.last
        color: Style.separatorTableColor
    }

    TapHandler {
        onTapped: cell.chosen(cell.index)
    }
}
