import QtQuick
import Wendlebrook

// The bar above a stack's screens: the top screen's title in the shared bar appearance.
Rectangle {
    id: bar

    required property navigationBarAppearance appearance
    required property string title

    implicitHeight: 44
    color: appearance.backgroundColor

    Text {
        anchors.centerIn: parent
        width: parent.width - 120
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: bar.title
        textFormat: Text.PlainText
        font: bar.appearance.titleFont
        color: bar.appearance.titleColor
    }

    Rectangle {
        visible: bar.appearance.hasShadow
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Style.separatorTableColor
    }
}
