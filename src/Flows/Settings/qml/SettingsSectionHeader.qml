import QtQuick
import Wendlebrook

// A section's title above its group of rows, in upper case, aligned with the group.
Item {
    id: header

    required property string section

    width: ListView.view ? ListView.view.width : 0
    height: 24

    Rectangle {
        anchors { fill: parent; leftMargin: 16; rightMargin: 16 }
        color: Style.backgroundColor

        Text {
            x: 16
            width: parent.width - 10
            height: 24
            text: header.section
            textFormat: Text.PlainText
            font: Style.medium(12)
            color: Style.sectionColor
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }
}
