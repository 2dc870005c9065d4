// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Wendlebrook

// A section's header: its title, large, and for the sections that are still filling a turning
// spinner.
Item {
    id: header

    required property string title
    required property bool spinning

    height: visible ? 61 : 0

    Accessible.role: Accessible.Heading
    Accessible.name: header.title

    Text {
        id: titleLabel
        anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
        width: Math.min(implicitWidth, parent.width - 16 - 12 - 36 - 16)
        text: header.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: Style.semibold(32)
        color: Style.mainTextColor
    }

    ActivityIndicator {
        objectName: "spinner"
        anchors { left: titleLabel.right; leftMargin: 12; verticalCenter: parent.verticalCenter }
        width: 36
        height: 36
        visible: header.spinning
    }
}
