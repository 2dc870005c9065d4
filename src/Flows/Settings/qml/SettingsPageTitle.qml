// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Wendlebrook

// The large title at the top of a screen pushed by the settings list.
Text {
    anchors { left: parent.left; right: parent.right; top: parent.top }
    anchors { leftMargin: 16; rightMargin: 16 }
    height: 45
    textFormat: Text.PlainText
    font: Style.semibold(32)
    color: Style.mainTextColor
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideRight
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
