// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Wendlebrook

// The renaming screen: back, "Device Name" and Save in the header, and the name's field, which
// takes the keyboard whenever the screen appears.
Rectangle {
    id: screen

    required property RenamingViewController controller
    required property Navigation navigation

    color: Style.backgroundColor

    // Presented over the device settings: touches stop here.
    MouseArea {
        anchors.fill: parent
        onWheel: (wheel) => wheel.accepted = true
    }

    Item {
        id: headerView
        anchors { top: parent.top; left: parent.left; right: parent.right }
        height: 74

        Buttons {
            objectName: "renamingBackButton"
            anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
            width: 24
            height: 24
            buttonStyle: ButtonStyle.Back
            onClicked: screen.controller.backTapped()
        }

        Text {
            id: titleLabel
            anchors.centerIn: parent
            height: 31
            text: screen.controller.title
            textFormat: Text.PlainText
            Accessible.role: Accessible.Heading
            Accessible.name: text
            font: Style.semibold(20)
            color: Style.mainTextColor
            verticalAlignment: Text.AlignVCenter
        }

        Buttons {
            objectName: "saveButton"
            anchors { left: titleLabel.right; leftMargin: 5; right: parent.right; rightMargin: 16 }
            anchors.verticalCenter: parent.verticalCenter
            height: 31
            buttonStyle: ButtonStyle.Save
            enabled: screen.controller.saveEnabled
            onClicked: screen.controller.saveTapped()
        }

        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 0.5
            color: Style.grey
        }
    }

    TextField {
        id: textField
        objectName: "textField"
        anchors { top: headerView.bottom; topMargin: 24; left: parent.left; right: parent.right }
        anchors { leftMargin: 16; rightMargin: 16 }
        height: 51
        leftPadding: 16
        rightPadding: 16
        font: Style.semibold(20)
        color: Style.detailsTextColor
        placeholderText: screen.controller.placeholder
        placeholderTextColor: Style.grey
        selectByMouse: true
        // What the user typed is kept as typed: no markup, no trimming.
        text: screen.controller.text
        validator: screen.controller.nameValidator
        Accessible.name: screen.controller.title
        onTextChanged: screen.controller.textFieldDidChange(text)
        background: Rectangle {
            color: Style.white
            radius: 8
        }
    }

    Connections {
        target: screen.controller
        function onTextFieldFocusRequested() { textField.forceActiveFocus() }
    }

    Component.onCompleted: textField.forceActiveFocus()
}
