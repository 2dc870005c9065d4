// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Wendlebrook

// A read-only row of the device settings: a title and its value, which wraps onto as many lines
// as it needs.
Item {
    id: cell

    required property string title
    required property string value

    implicitHeight: Math.max(50, valueLabel.implicitHeight + 24)

    Text {
        id: titleLabel
        anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
        width: Math.min(implicitWidth, (parent.width - 32 - 5) * 0.6)
        text: cell.title
        textFormat: Text.PlainText
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        elide: Text.ElideRight
        maximumLineCount: 1
        font: Style.semibold(20)
        color: Style.mainTextColor
    }

    Text {
        id: valueLabel
        anchors { left: titleLabel.right; leftMargin: 5; right: parent.right; rightMargin: 16 }
        anchors.verticalCenter: parent.verticalCenter
        text: cell.value
        textFormat: Text.PlainText
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        // Nothing to read where nothing is known.
        Accessible.ignored: text.length === 0
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignRight
        font: Style.regular(18)
        color: Style.grey
    }
}
