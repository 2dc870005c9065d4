// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Wendlebrook

// The speaker test: the output button, the slider with the frequency, minus and plus, the
// explanation and the start button; the output picker over them when it is open.
Rectangle {
    id: screen

    required property TestsViewController controller
    required property Navigation navigation

    color: Style.backgroundColor

    // In reading order, which is the order Tab takes.
    ChooseDeviceButton {
        id: selectButton
        objectName: "selectButton"
        anchors { top: parent.top; left: parent.left; right: parent.right }
        anchors { topMargin: 5; leftMargin: 16; rightMargin: 16 }
        height: 56
        text: screen.controller.selectTitle
        image: screen.controller.airPlayImage
        chevron: screen.controller.chevronImage
        onClicked: screen.controller.selectButtonClick()
    }

    // The square that holds the slider and the frequency.
    Item {
        id: viewAnimation
        objectName: "viewAnimation"
        anchors { top: selectButton.bottom; topMargin: 24; horizontalCenter: parent.horizontalCenter }
        width: 0.39 * Style.screenHeight
        height: width
        // The frequency rises clockwise in every language: the dial is not a line of text.
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true

        // The slider is the screen's own; it is drawn here.
        Component.onCompleted: {
            const slider = screen.controller.circularSlider
            slider.parent = viewAnimation
            slider.anchors.fill = viewAnimation
        }

        // The slider as the keyboard and screen readers reach it: a slider whose value is the
        // frequency, moved a step at a time as the minus and plus buttons move it.
        Item {
            id: sliderControl
            objectName: "frequencySlider"
            // Read by screen readers as the slider's value.
            readonly property string value: screen.controller.sliderValueText

            anchors.fill: parent
            z: 2
            activeFocusOnTab: true
            Accessible.role: Accessible.Slider
            Accessible.name: qsTrId("test.frequency")
            Accessible.focusable: true
            Accessible.onIncreaseAction: screen.controller.plusButtonClick()
            Accessible.onDecreaseAction: screen.controller.minusButtonClick()
            Keys.onRightPressed: screen.controller.plusButtonClick()
            Keys.onUpPressed: screen.controller.plusButtonClick()
            Keys.onLeftPressed: screen.controller.minusButtonClick()
            Keys.onDownPressed: screen.controller.minusButtonClick()

            FocusRing {
                outset: 0
                cornerRadius: width / 2
            }
        }

        Text {
            objectName: "sliderValueLabel"
            anchors.centerIn: parent
            z: 1
            text: screen.controller.sliderValueText
            textFormat: Text.PlainText
            // The slider says its value.
            Accessible.ignored: true
            font: Style.medium(34)
            color: Style.mainTextColor
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Buttons {
        id: minusButton
        objectName: "minusButton"
        // Beside the dial's low end and its high end, as the dial is not mirrored.
        LayoutMirroring.enabled: false
        anchors { top: viewAnimation.bottom; left: parent.left; leftMargin: 32 }
        buttonStyle: ButtonStyle.Minus
        onClicked: screen.controller.minusButtonClick()
    }

    Buttons {
        id: plusButton
        objectName: "plusButton"
        LayoutMirroring.enabled: false
        anchors { top: viewAnimation.bottom; right: parent.right; rightMargin: 32 }
        buttonStyle: ButtonStyle.Plus
        onClicked: screen.controller.plusButtonClick()
    }

    Text {
        objectName: "textDescriptionLabel"
        anchors { top: minusButton.bottom; topMargin: 10; bottom: testButton.top; bottomMargin: 10 }
        anchors { left: parent.left; right: parent.right; leftMargin: 16; rightMargin: 16 }
        text: screen.controller.descriptionText
        textFormat: Text.PlainText
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        font: Style.medium(17)
        color: Style.detailsTextColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
    }

    Buttons {
        id: testButton
        objectName: "testButton"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        anchors { leftMargin: 16; rightMargin: 16; bottomMargin: 24 }
        height: 52
        buttonStyle: ButtonStyle.Filled
        checked: screen.controller.testButtonSelected
        text: checked ? screen.controller.stopTitle : screen.controller.startTitle
        background: Rectangle {
            radius: 4
            color: testButton.look.backgroundColor
        }
        onClicked: screen.controller.testButtonClick()
    }

    // The output picker: the outputs there are, the chosen one marked, over a dimmed screen.
    Rectangle {
        id: outputPicker
        objectName: "outputPicker"
        anchors.fill: parent
        visible: screen.controller.outputPickerShown
        color: "#66000000"
        z: 3
        Accessible.role: Accessible.Dialog
        Accessible.name: screen.controller.selectTitle

        // A touch beside the list closes it.
        MouseArea {
            anchors.fill: parent
            onClicked: screen.controller.closeOutputPicker()
        }

        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            anchors { leftMargin: 8; rightMargin: 8; bottomMargin: 8 }
            height: pickerContent.height
            radius: 14
            color: Style.white

            // Touches on the card stay on it.
            MouseArea { anchors.fill: parent }

            Column {
                id: pickerContent
                width: parent.width

                Text {
                    width: parent.width
                    height: 52
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: screen.controller.selectTitle
                    textFormat: Text.PlainText
                    font: Style.semibold(17)
                    color: Style.mainTextColor
                }

                Repeater {
                    model: screen.controller.outputs
                    delegate: AbstractButton {
                        id: row
                        required property int index
                        required property string description
                        required property bool chosen

                        objectName: "output" + index
                        width: pickerContent.width
                        height: 52
                        onClicked: screen.controller.chooseOutput(index)

                        Accessible.role: Accessible.RadioButton
                        Accessible.name: row.description
                        Accessible.checkable: true
                        Accessible.checked: row.chosen
                        focusPolicy: Qt.StrongFocus
                        Keys.onReturnPressed: row.clicked()
                        Keys.onEnterPressed: row.clicked()

                        FocusRing {
                            outset: -2
                        }

                        background: Rectangle {
                            color: row.down ? Style.backgroundColor : "transparent"
                        }
                        Rectangle {
                            anchors { left: parent.left; right: parent.right; top: parent.top }
                            height: 1
                            color: Style.backgroundColor
                        }
                        Text {
                            anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                            anchors.right: check.left
                            anchors.rightMargin: 8
                            elide: Text.ElideRight
                            text: row.description
                            textFormat: Text.PlainText
                            font: Style.medium(17)
                            color: Style.mainTextColor
                        }
                        Text {
                            id: check
                            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                            visible: row.chosen
                            text: "\u2713"
                            textFormat: Text.PlainText
                            font: Style.semibold(17)
                            color: Style.mainBlue
                        }
                    }
                }

                ItemDelegate {
                    id: cancel
                    objectName: "outputPickerCancel"
                    width: parent.width
                    height: 52
                    onClicked: screen.controller.closeOutputPicker()
                    Accessible.name: screen.controller.cancelTitle
                    focusPolicy: Qt.StrongFocus
                    Keys.onReturnPressed: cancel.clicked()
                    Keys.onEnterPressed: cancel.clicked()

                    FocusRing {
                        outset: -2
                    }
                    background: Rectangle {
                        color: cancel.down ? Style.backgroundColor : "transparent"
                        Rectangle {
                            anchors { left: parent.left; right: parent.right; top: parent.top }
                            height: 1
                            color: Style.backgroundColor
                        }
                    }
                    contentItem: Text {
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: screen.controller.cancelTitle
                        textFormat: Text.PlainText
                        font: Style.semibold(17)
                        color: Style.mainBlue
                    }
                }
            }
        }
    }
}
