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

        Text {
            objectName: "sliderValueLabel"
            anchors.centerIn: parent
            z: 1
            text: screen.controller.sliderValueText
            textFormat: Text.PlainText
            font: Style.medium(34)
            color: Style.mainTextColor
            horizontalAlignment: Text.AlignHCenter
        }
    }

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

    Buttons {
        id: plusButton
        objectName: "plusButton"
        anchors { top: viewAnimation.bottom; right: parent.right; rightMargin: 32 }
        buttonStyle: ButtonStyle.Plus
        onClicked: screen.controller.plusButtonClick()
    }

    Buttons {
        id: minusButton
        objectName: "minusButton"
        anchors { top: viewAnimation.bottom; left: parent.left; leftMargin: 32 }
        buttonStyle: ButtonStyle.Minus
        onClicked: screen.controller.minusButtonClick()
    }

    Text {
        objectName: "textDescriptionLabel"
        anchors { top: minusButton.bottom; topMargin: 10; bottom: testButton.top; bottomMargin: 10 }
        anchors { left: parent.left; right: parent.right; leftMargin: 16; rightMargin: 16 }
        text: screen.controller.descriptionText
        textFormat: Text.PlainText
        font: Style.medium(17)
        color: Style.detailsTextColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
    }

    // The output picker: the outputs there are, the chosen one marked, over a dimmed screen.
    Rectangle {
        id: outputPicker
        objectName: "outputPicker"
        anchors.fill: parent
        visible: screen.controller.outputPickerShown
        color: "#66000000"
        z: 2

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
