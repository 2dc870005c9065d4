import QtQuick
import QtQuick.Controls
import Wendlebrook

// The renaming of a safe place, over the screen while the controller says it lasts: the name's
// field, which follows the renaming screen's rules, with Cancel and Save. Enter saves, Escape
// cancels.
Rectangle {
    id: dialog

    required property LeftBehindAlertsViewController controller

    visible: controller.renaming
    color: "#66000000"

    onVisibleChanged: {
        if (visible)
            nameField.forceActiveFocus()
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
                    objectName: "renameCancel"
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
                    objectName: "renameSave"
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
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: text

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
