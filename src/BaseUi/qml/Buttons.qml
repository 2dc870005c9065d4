import QtQuick
import QtQuick.Controls
import Wendlebrook

// The shared button; its style decides its whole look. Its users attach their actions.
AbstractButton {
    id: button

    property int buttonStyle: ButtonStyle.Filled
    readonly property buttonLook look: Style.buttonLook(buttonStyle)
    readonly property string imageName: checked && look.selectedImage.length > 0
                                        ? look.selectedImage : look.image

    text: look.title
    implicitWidth: look.size.width > 0 ? look.size.width : contentItem.implicitWidth
    implicitHeight: look.size.height > 0 ? look.size.height : contentItem.implicitHeight
    font: look.fontName.length > 0 ? Style.font(look.fontName, look.fontSize) : Qt.application.font

    background: Rectangle {
        visible: button.look.backgroundColor.length > 0
        color: visible ? Style.color(button.look.backgroundColor) : "transparent"
        radius: 8
    }

    contentItem: Item {
        implicitWidth: button.imageName.length > 0 ? image.implicitWidth : label.implicitWidth
        implicitHeight: button.imageName.length > 0 ? image.implicitHeight : label.implicitHeight

        Image {
            id: image
            anchors.centerIn: parent
            visible: button.imageName.length > 0
            source: visible ? Style.image(button.imageName) : ""
            sourceSize: button.look.size.width > 0
                        ? Qt.size(Math.min(button.look.size.width, button.look.size.height),
                                  Math.min(button.look.size.width, button.look.size.height))
                        : undefined
            fillMode: Image.PreserveAspectFit
            // Small and cheap to draw again; the shared cache would hold it past its item.
            cache: false
        }
        Text {
            id: label
            anchors.fill: parent
            visible: button.imageName.length === 0
            text: button.text
            textFormat: Text.PlainText
            font: button.font
            color: Style.color(button.down ? button.look.pressedTitleColor : button.look.titleColor)
            horizontalAlignment: button.look.titleAlignedRight ? Text.AlignRight : Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
