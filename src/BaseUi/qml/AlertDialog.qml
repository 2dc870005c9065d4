// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Wendlebrook

// The alert on top of everything: title, message and buttons, two side by side, more stacked.
// The keyboard starts on the preferred button; Tab and the arrow keys move between the buttons
// and no further, Enter or Space chooses the focused one, Escape goes back as the navigation
// decides.
Rectangle {
    id: dialog

    required property Navigation navigation
    readonly property PresentedAlert alert: navigation.alert
    readonly property bool sideBySide: alert !== null && alert.buttons.length === 2

    function choose(index) {
        navigation.chooseAlertAction(index)
    }
    function indexWhere(test) {
        for (let i = 0; i < alert.buttons.length; ++i) {
            if (test(alert.buttons[i]))
                return i
        }
        return -1
    }
    function focusButton(index) {
        const count = buttons.count
        if (count === 0)
            return
        const shown = buttons.itemAt(((index % count) + count) % count)
        if (shown)
            shown.forceActiveFocus(Qt.TabFocusReason)
    }
    function focusPreferred() {
        if (alert !== null)
            focusButton(Math.max(0, indexWhere(button => button.preferred)))
    }

    visible: alert !== null
    color: "#66000000"
    focus: visible

    Accessible.role: Accessible.Dialog
    Accessible.name: alert ? alert.title : ""
    Accessible.description: alert ? alert.message : ""

    onAlertChanged: focusLater.restart()

    // Once the alert's buttons are made.
    Timer {
        id: focusLater
        interval: 0
        onTriggered: dialog.focusPreferred()
    }

    Keys.onReturnPressed: choose(indexWhere(button => button.preferred))
    Keys.onEnterPressed: choose(indexWhere(button => button.preferred))
    Keys.onEscapePressed: navigation.goBack()

    // Touches do not reach the screen below.
    MouseArea { anchors.fill: parent }

    Rectangle {
        id: card
        anchors.centerIn: parent
        width: 270
        height: content.height
        radius: 14
        color: "#F2FFFFFF"

        Column {
            id: content
            width: parent.width

            Item { width: 1; height: 19 }
            Text {
                x: 16
                width: parent.width - 32
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: dialog.alert ? dialog.alert.title : ""
                Accessible.role: Accessible.Heading
                Accessible.name: text
                font.pixelSize: 17
                font.weight: Font.DemiBold
                color: "#000000"
            }
            Item { width: 1; height: 4 }
            Text {
                x: 16
                width: parent.width - 32
                visible: text.length > 0
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: dialog.alert ? dialog.alert.message : ""
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                font.pixelSize: 13
                color: "#000000"
            }
            Item { width: 1; height: 19 }
            Rectangle { width: parent.width; height: 1; color: "#1F000000" }

            Flow {
                width: parent.width
                Repeater {
                    id: buttons
                    model: dialog.alert ? dialog.alert.buttons : []
                    delegate: Rectangle {
                        id: button

                        required property AlertButton modelData
                        required property int index

                        width: dialog.sideBySide ? card.width / 2 : card.width
                        height: 44
                        color: pressArea.pressed ? "#14000000" : "transparent"

                        Accessible.role: Accessible.Button
                        Accessible.name: button.modelData.title
                        Accessible.focusable: true
                        Accessible.onPressAction: dialog.choose(button.index)

                        Keys.onReturnPressed: dialog.choose(button.index)
                        Keys.onEnterPressed: dialog.choose(button.index)
                        Keys.onSpacePressed: dialog.choose(button.index)
                        Keys.onTabPressed: dialog.focusButton(button.index + 1)
                        Keys.onBacktabPressed: dialog.focusButton(button.index - 1)
                        Keys.onRightPressed: dialog.focusButton(button.index + 1)
                        Keys.onDownPressed: dialog.focusButton(button.index + 1)
                        Keys.onLeftPressed: dialog.focusButton(button.index - 1)
                        Keys.onUpPressed: dialog.focusButton(button.index - 1)

                        // Inside the button: the card's rounded edge would hide a ring beyond it.
                        FocusRing {
                            outset: -2
                        }

                        Rectangle {
                            visible: dialog.sideBySide && button.index === 1
                            width: 1; height: parent.height
                            color: "#1F000000"
                        }
                        Rectangle {
                            visible: !dialog.sideBySide && button.index > 0
                            width: parent.width; height: 1
                            color: "#1F000000"
                        }
                        Text {
                            anchors.centerIn: parent
                            textFormat: Text.PlainText
                            text: button.modelData.title
                            font.pixelSize: 17
                            font.weight: button.modelData.preferred ? Font.DemiBold : Font.Normal
                            color: button.modelData.destructive ? "#FF3B30"
                                 : button.modelData.titleColor.valid ? button.modelData.titleColor
                                 : palette.link
                        }
                        MouseArea {
                            id: pressArea
                            anchors.fill: parent
                            onClicked: dialog.choose(button.index)
                        }
                    }
                }
            }
        }
    }
}
