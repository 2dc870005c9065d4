// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Wendlebrook

// One safe place: its name over its radius and the devices it is for, with rename and remove,
// in a white group whose outer corners are rounded. Names come from outside: drawn as plain
// text on one line, elided.
Item {
    id: cell

    required property int index
    required property string name
    required property string details
    required property string spokenText
    required property string renameName
    required property string removeName
    required property bool firstRow
    required property bool lastRow
    property real fontSize: 20
    property url renameImage
    property url removeImage

    signal renameTapped(int row)
    signal removeTapped(int row)

    objectName: "safePlaceRow" + index
    height: 64

    Item {
        anchors { fill: parent; leftMargin: 16; rightMargin: 16 }

        // Rounded where the group begins and ends; the square half hides the other corners.
        Rectangle {
            anchors.fill: parent
            radius: cell.firstRow || cell.lastRow ? 10 : 0
            color: Style.white
        }
        Rectangle {
            visible: cell.firstRow !== cell.lastRow
            anchors { left: parent.left; right: parent.right }
            y: cell.firstRow ? parent.height / 2 : 0
            height: parent.height / 2
            color: Style.white
        }

        Column {
            anchors { left: parent.left; leftMargin: 16; right: renameButton.left; rightMargin: 4 }
            anchors.verticalCenter: parent.verticalCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: cell.spokenText

            Text {
                objectName: "nameLabel"
                width: parent.width
                text: cell.name
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                font: Style.semibold(cell.fontSize)
                color: Style.mainTextColor
            }
            Text {
                objectName: "detailsLabel"
                width: parent.width
                text: cell.details
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                font: Style.regular(14)
                color: Style.detailsTextColor
            }
        }

        IconButton {
            id: renameButton
            objectName: "renameButton"
            anchors { right: removeButton.left; verticalCenter: parent.verticalCenter }
            icon.source: cell.renameImage
            Accessible.name: cell.renameName
            onClicked: cell.renameTapped(cell.index)
        }
        IconButton {
            id: removeButton
            objectName: "removeButton"
            anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
            icon.source: cell.removeImage
            Accessible.name: cell.removeName
            onClicked: cell.removeTapped(cell.index)
        }

        Rectangle {
            visible: !cell.lastRow
            anchors { left: parent.left; leftMargin: 16; right: parent.right; bottom: parent.bottom }
            height: 1
            color: Style.separatorTableColor
        }
    }

    component IconButton: AbstractButton {
        id: button

        width: 44
        height: 44
        // Reached with Tab; Space presses it as the control does by itself, Enter too.
        focusPolicy: Qt.StrongFocus
        Keys.onReturnPressed: button.clicked()
        Keys.onEnterPressed: button.clicked()
        Accessible.role: Accessible.Button

        // Inside the button, off its neighbour.
        FocusRing {
            outset: -1
            cornerRadius: 8
        }

        background: Rectangle {
            radius: 8
            color: button.down ? Style.backgroundColor : "transparent"
        }
        contentItem: Image {
            source: button.icon.source
            sourceSize.width: 24
            sourceSize.height: 24
            fillMode: Image.Pad
            // Small and cheap to draw again; the shared cache would hold it past its item.
            cache: false
        }
    }
}
