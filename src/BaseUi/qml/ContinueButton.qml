import QtQuick
import QtQuick.Controls
import Qt.labs.lottieqt
import Wendlebrook

// The animated primary button: a light sweeping over the accent colour, under the title.
AbstractButton {
    id: button

    property real radius: 0

    text: qsTrId("action.continue")
    font: Style.font("Gilroy-Semibold", 17)

    background: Rectangle {
        radius: button.radius
        color: Style.color(" mainBlue")
        clip: true

        LottieAnimation {
            anchors.centerIn: parent
            visible: parent.width > 0
            source: Style.animation("button-animation")
            loops: LottieAnimation.Infinite
            autoPlay: true
        }
    }

    contentItem: Text {
        text: button.text
        textFormat: Text.PlainText
        font: button.font
        color: Style.color(button.down ? "grey" : "white")
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
