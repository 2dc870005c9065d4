// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Wendlebrook

// A section's title above its group of rows, in upper case, aligned with the group.
Item {
    id: header

    property string title

    height: 24

    Accessible.role: Accessible.Heading
    Accessible.name: header.title

    Rectangle {
        anchors.fill: parent
        color: Style.backgroundColor

        Text {
            x: 16
            width: parent.width - 10
            height: 24
            text: header.title
            textFormat: Text.PlainText
            font: Style.medium(12)
            color: Style.sectionColor
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }
}
