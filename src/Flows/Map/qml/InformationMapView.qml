// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Wendlebrook

// The information card: a sheet 400 points high over the lower part of the screen, with the
// device's rows and "Share Location". Swiping it down or tapping above it dismisses it.
Item {
    id: screen

    required property InformationMapViewController controller
    required property Navigation navigation

    // The card is modal: presses, drags and the wheel anywhere stop here instead of moving the
    // map beneath; a tap above the card dismisses it.
    Rectangle {
        anchors.fill: parent
        color: Qt.alpha(Style.black, 0.25)
        MouseArea {
            anchors.fill: parent
            onClicked: screen.controller.dismissCard()
            onWheel: (wheel) => wheel.accepted = true
        }
    }

    // 400 points show; the rounded lower corners lie below the screen's edge.
    Rectangle {
        id: sheet
        objectName: "informationCard"
        anchors { left: parent.left; right: parent.right }
        y: parent.height - 400 + Math.max(0, drag.translation.y)
        height: 400 + radius
        radius: 12
        color: Style.backgroundColor
        Accessible.role: Accessible.Dialog
        Accessible.name: qsTrId("map.information")

        MouseArea {
            anchors.fill: parent
            onWheel: (wheel) => wheel.accepted = true
        }

        DragHandler {
            id: drag
            target: null
            yAxis.enabled: true
            xAxis.enabled: false
            onActiveChanged: {
                if (!active && translation.y > 100)
                    screen.controller.dismissCard()
            }
        }

        Rectangle {
            id: separatorView
            anchors { top: parent.top; topMargin: 16; horizontalCenter: parent.horizontalCenter }
            width: 34
            height: 5
            radius: 2
            color: Style.sectionColor
        }

        // An inset group of rows.
        Rectangle {
            id: tableView
            anchors { left: parent.left; right: parent.right; top: separatorView.bottom }
            anchors { leftMargin: 16; rightMargin: 16; topMargin: 20 }
            height: rows.count * 51
            radius: 10
            color: Style.white
            clip: true

            Column {
                anchors.fill: parent
                Repeater {
                    id: rows
                    model: screen.controller.sections
                    delegate: InformationTableViewCell {
                        required property int index
                        width: tableView.width
                        last: index === rows.count - 1
                    }
                }
            }
        }

        Buttons {
            objectName: "sharedButton"
            anchors { left: parent.left; right: parent.right; leftMargin: 16; rightMargin: 16 }
            anchors { bottom: parent.bottom; bottomMargin: 24 + sheet.radius }
            height: 52
            buttonStyle: ButtonStyle.Filled
            text: screen.controller.shareTitle
            onClicked: screen.controller.sharedButtonClick()
        }
    }
}
