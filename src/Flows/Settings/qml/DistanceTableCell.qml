// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Wendlebrook

// One unit of the distance screen: its name, and a check mark when it is the chosen one.
Item {
    id: cell

    signal tapped(int row)

    required property int index
    required property string modelData
    property bool checked: false
    property url checkmark

    objectName: "distanceRow" + index
    width: ListView.view ? ListView.view.width : 0
    height: 48

    Accessible.role: Accessible.RadioButton
    Accessible.name: cell.modelData
    Accessible.checkable: true
    Accessible.checked: cell.checked
    Accessible.focusable: true
    Accessible.onPressAction: cell.tapped(cell.index)
    activeFocusOnTab: true
    Keys.onReturnPressed: cell.tapped(cell.index)
    Keys.onEnterPressed: cell.tapped(cell.index)
    Keys.onSpacePressed: cell.tapped(cell.index)

    // Inside the row: the list clips at its edges.
    FocusRing {
        outset: -2
    }

    TapHandler {
        onTapped: cell.tapped(cell.index)
    }

    Text {
        id: labelDistance
        anchors { left: parent.left; leftMargin: 16; right: checkmarkImage.left }
        anchors.verticalCenter: parent.verticalCenter
        text: cell.modelData
        textFormat: Text.PlainText
        font: Style.medium(20)
        color: Style.detailsTextColor
        elide: Text.ElideRight
    }

    Image {
        id: checkmarkImage
        objectName: "checkmark"
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        width: 24
        height: 24
        sourceSize.width: 24
        sourceSize.height: 24
        visible: cell.checked
        source: cell.checkmark
        cache: false
    }

    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        anchors { leftMargin: 16; rightMargin: 16 }
        height: 1
        color: Style.separatorTableColor
    }
}
