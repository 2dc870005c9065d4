// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Wendlebrook

// One device of the scan list: its kind's icon, its name, when it was last seen and how far
// away it is. The name came over the radio: it is drawn as plain text and cut to fit. A tap
// says which row it is; the row shows no selection.
Item {
    id: cell

    signal tapped(int row)

    required property int index
    required property string name
    required property string lastSeenText
    required property string distanceText
    required property bool inRange
    required property url kindIcon
    required property string spokenText
    width: parent ? parent.width : 0
    height: 82

    // Read as one sentence, and pressed as a tap.
    Accessible.role: Accessible.Button
    Accessible.name: cell.spokenText
    Accessible.focusable: true
    Accessible.onPressAction: cell.tapped(cell.index)
    activeFocusOnTab: true
    Keys.onReturnPressed: cell.tapped(cell.index)
    Keys.onEnterPressed: cell.tapped(cell.index)
    Keys.onSpacePressed: cell.tapped(cell.index)
    // Above its neighbours, which would cover its focus ring.
    z: activeFocus ? 1 : 0

    TapHandler {
        onTapped: cell.tapped(cell.index)
    }

    Rectangle {
        id: backgroundCellView
        anchors { fill: parent; leftMargin: 16; rightMargin: 16; topMargin: 8; bottomMargin: 8 }
        radius: 8
        color: Style.white

        FocusRing {
            shown: cell.activeFocus
            cornerRadius: 8
        }

        Image {
            id: iconDevice
            anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
            width: 40
            height: 40
            sourceSize.width: 40
            sourceSize.height: 40
            fillMode: Image.PreserveAspectFit
            source: cell.kindIcon
            // Small and cheap to draw again; the shared cache would hold it past its item.
            cache: false
        }

        Text {
            id: deviceNameLabel
            objectName: "deviceNameLabel"
            anchors { left: iconDevice.right; leftMargin: 21; right: viewDistance.left; rightMargin: 21 }
            anchors { top: parent.top; topMargin: 11 }
            text: cell.name
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            font: Style.semibold(19)
            color: Style.mainTextColor
            // At the leading edge whatever the name's script: mirroring turns this to the right
            // in a right-to-left language.
            horizontalAlignment: Text.AlignLeft
        }

        Text {
            id: statusLabel
            anchors { left: deviceNameLabel.left; right: deviceNameLabel.right }
            anchors { bottom: parent.bottom; bottomMargin: 11 }
            height: 17
            text: cell.lastSeenText
            textFormat: Text.PlainText
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            font: Style.regular(14)
            color: cell.inRange ? Style.mainBlue : Style.grey
        }

        Image {
            id: viewDistance
            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            width: 40
            height: 40
            sourceSize.width: 40
            sourceSize.height: 40
            fillMode: Image.PreserveAspectFit
            source: Style.distanceBackground
            cache: false

            Text {
                anchors.fill: parent
                text: cell.distanceText
                textFormat: Text.PlainText
                font: Style.semibold(14)
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 9
                color: Style.mainBlue
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
