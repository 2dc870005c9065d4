// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Wendlebrook

// One row of the information card: a title on the left, its value on the right. The values
// came from the radio, the user or the geocoder: plain text, cut to fit.
Rectangle {
    id: cell

    required property string title
    required property string value
    required property bool last

    height: 51
    color: Style.white

    Text {
        id: labelTitle
        anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
        width: Math.min(implicitWidth, (parent.width - 32 - 5) * 0.45)
        text: cell.title
        textFormat: Text.PlainText
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        elide: Text.ElideRight
        maximumLineCount: 1
        font: Style.semibold(18)
        color: Style.mainTextColor
    }

    Text {
        id: labelSubtitle
        anchors { left: labelTitle.right; leftMargin: 5; right: parent.right; rightMargin: 16 }
        anchors.verticalCenter: parent.verticalCenter
        text: cell.value
        textFormat: Text.PlainText
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        // Nothing to read where nothing is known.
        Accessible.ignored: text.length === 0
        elide: Text.ElideRight
        maximumLineCount: 1
        horizontalAlignment: Text.AlignRight
        font: Style.regular(18)
        color: Style.grey
    }

    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        anchors { leftMargin: 16; rightMargin: 16 }
        height: 1
        visible: !cell.last
        color: Style.separatorTableColor
    }
}
