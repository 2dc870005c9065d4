// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Wendlebrook

// The in-app share sheet over a dimmed screen: the shared text, then one row per way of
// handing it on, and "Cancel" apart below them. A tap on the dimmed part cancels.
Item {
    id: screen

    required property ShareSheetViewController controller
    required property Navigation navigation

    // One way of handing the text on: a row under a hairline.
    component ActionRow: Item {
        id: row

        required property string title
        signal tapped()

        width: parent ? parent.width : 0
        height: visible ? 57 : 0

        Accessible.role: Accessible.Button
        Accessible.name: row.title
        Accessible.focusable: true
        Accessible.onPressAction: row.tapped()
        activeFocusOnTab: true
        Keys.onReturnPressed: row.tapped()
        Keys.onEnterPressed: row.tapped()
        Keys.onSpacePressed: row.tapped()

        // Inside the row: the sheet clips its rounded corners.
        FocusRing {
            outset: -2
        }

        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 1
            color: Style.backgroundColor
        }
        Rectangle {
            anchors { fill: parent; topMargin: 1 }
            color: rowArea.pressed ? Style.backgroundColor : "transparent"
        }
        Text {
            anchors { fill: parent; leftMargin: 16; rightMargin: 16 }
            text: row.title
            textFormat: Text.PlainText
            font: Style.medium(19)
            color: Style.mainBlue
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        MouseArea {
            id: rowArea
            anchors.fill: parent
            onClicked: row.tapped()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Qt.alpha(Style.black, 0.35)
        MouseArea {
            objectName: "shareSheetOutside"
            anchors.fill: parent
            onClicked: screen.controller.cancel()
            onWheel: (wheel) => wheel.accepted = true
        }
    }

    Column {
        id: sheet
        objectName: "shareSheet"
        Accessible.role: Accessible.Dialog
        Accessible.name: qsTrId("share.title")
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        anchors { leftMargin: 8; rightMargin: 8; bottomMargin: 8 }
        spacing: 8

        Rectangle {
            width: sheet.width
            height: actions.height
            radius: 13
            color: Style.white
            clip: true

            // Presses between the rows stay on the sheet.
            MouseArea { anchors.fill: parent }

            Column {
                id: actions
                width: parent.width

                Text {
                    objectName: "sharedText"
                    width: parent.width
                    topPadding: 14
                    bottomPadding: 14
                    leftPadding: 16
                    rightPadding: 16
                    text: screen.controller.text
                    textFormat: Text.PlainText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    font: Style.regular(13)
                    color: Style.detailsTextColor
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    maximumLineCount: 4
                    elide: Text.ElideRight
                }

                ActionRow {
                    objectName: "shareCopy"
                    title: screen.controller.copyTitle
                    onTapped: screen.controller.copyText()
                }
                ActionRow {
                    objectName: "shareMail"
                    title: screen.controller.mailTitle
                    onTapped: screen.controller.sendByMail()
                }
                ActionRow {
                    objectName: "shareOpenLink"
                    visible: screen.controller.hasLink
                    title: screen.controller.openLinkTitle
                    onTapped: screen.controller.openLink()
                }
            }
        }

        Rectangle {
            id: cancelButton
            width: sheet.width
            height: 57
            radius: 13
            color: cancelArea.pressed ? Style.backgroundColor : Style.white

            Accessible.role: Accessible.Button
            Accessible.name: screen.controller.cancelTitle
            Accessible.focusable: true
            Accessible.onPressAction: screen.controller.cancel()
            activeFocusOnTab: true
            Keys.onReturnPressed: screen.controller.cancel()
            Keys.onEnterPressed: screen.controller.cancel()
            Keys.onSpacePressed: screen.controller.cancel()

            FocusRing {
                outset: -2
                cornerRadius: 11
            }

            Text {
                anchors.fill: parent
                text: screen.controller.cancelTitle
                textFormat: Text.PlainText
                font: Style.semibold(19)
                color: Style.mainBlue
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            MouseArea {
                id: cancelArea
                objectName: "shareCancel"
                anchors.fill: parent
                onClicked: screen.controller.cancel()
            }
        }
    }
}
