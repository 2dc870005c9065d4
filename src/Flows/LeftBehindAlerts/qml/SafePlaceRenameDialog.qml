// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Wendlebrook

// The renaming of a safe place, over the screen while the controller says it lasts: the name's
// field, which follows the renaming screen's rules, with Cancel and Save. The field takes the
// keyboard, Tab goes round the field and the buttons, Enter saves, Escape cancels (through the
// controller's way back); once closed, the keyboard is back where it was.
Rectangle {
    id: dialog

    required property LeftBehindAlertsViewController controller
    // What had the keyboard before the renaming; null once it is gone.
    property Item focusBefore: null

    visible: controller.renaming
    color: "#66000000"

    onVisibleChanged: {
        if (visible) {
            focusBefore = Window.activeFocusItem
            nameField.forceActiveFocus(Qt.TabFocusReason)
        } else if (focusBefore !== null) {
            focusBefore.forceActiveFocus(Qt.TabFocusReason)
            focusBefore = null
        }
    }

    // Touches do not reach the screen below.
    MouseArea {
        anchors.fill: parent
        onWheel: wheel => wheel.accepted = true
    }

    Rectangle {
        id: card
        objectName: "renameCard"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
        width: Math.min(parent.width - 48, 320)
        height: content.height
        radius: 14
        color: Style.white

        Column {
            id: content
            width: parent.width
            topPadding: 19
            spacing: 12

            Text {
                x: 16
                width: parent.width - 32
                text: qsTrId("leftBehind.renameTitle")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font: Style.semibold(17)
                color: Style.mainTextColor
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            TextField {
                id: nameField
                objectName: "safePlaceNameField"
                x: 16
                width: parent.width - 32
                height: 44
                leftPadding: 12
                rightPadding: 12
                font: Style.medium(17)
                color: Style.detailsTextColor
                placeholderText: qsTrId("leftBehind.namePlaceholder")
                placeholderTextColor: Style.grey
                selectByMouse: true
                text: dialog.controller.renameText
                validator: dialog.controller.nameValidator
                onTextChanged: dialog.controller.renameTextEdited(text)
                Accessible.name: qsTrId("leftBehind.namePlaceholder")
                Keys.onReturnPressed: dialog.controller.saveRename()
                Keys.onEnterPressed: dialog.controller.saveRename()
                Keys.onEscapePressed: dialog.controller.cancelRename()
                // Save is left out while it is disabled.
                KeyNavigation.tab: cancelButton
                KeyNavigation.backtab: saveButton
                background: Rectangle {
                    color: Style.backgroundColor
                    radius: 8
                }
            }

            Item {
                width: parent.width
                height: 45

                Rectangle {
                    width: parent.width
                    height: 1
                    color: Style.separatorTableColor
                }
                DialogButton {
                    id: cancelButton
                    objectName: "renameCancel"
                    KeyNavigation.tab: saveButton
                    KeyNavigation.backtab: nameField
                    anchors { left: parent.left; right: parent.horizontalCenter; bottom: parent.bottom }
                    text: qsTrId("alert.cancel")
                    onClicked: dialog.controller.cancelRename()
                }
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 1
                    width: 1
                    height: parent.height - 1
                    color: Style.separatorTableColor
                }
                DialogButton {
                    id: saveButton
                    objectName: "renameSave"
                    KeyNavigation.tab: nameField
                    KeyNavigation.backtab: cancelButton
                    anchors { left: parent.horizontalCenter; right: parent.right; bottom: parent.bottom }
                    text: qsTrId("action.save")
                    font: Style.semibold(17)
                    enabled: dialog.controller.renameSaveEnabled
                    onClicked: dialog.controller.saveRename()
                }
            }
        }
    }

    component DialogButton: AbstractButton {
        id: button

        height: 44
        font: Style.regular(17)
        // Reached with Tab; Space presses it as the control does by itself, Enter too.
        focusPolicy: Qt.StrongFocus
        Keys.onReturnPressed: button.clicked()
        Keys.onEnterPressed: button.clicked()
        Accessible.role: Accessible.Button
        Accessible.name: text

        // Inside the button: the card's edge is right below it.
        FocusRing {
            outset: -2
            cornerRadius: 8
        }

        background: Rectangle {
            color: button.down ? Style.backgroundColor : "transparent"
            radius: 14
        }
        contentItem: Text {
            text: button.text
            textFormat: Text.PlainText
            font: button.font
            color: button.enabled ? Style.mainBlue : Style.grey
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }
}
