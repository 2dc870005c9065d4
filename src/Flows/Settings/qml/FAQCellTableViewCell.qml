// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Wendlebrook

// One question with its answer below it, as tall as the texts need.
Item {
    id: cell

    required property int index
    required property string question
    required property string answer
    property real questionFontSize: 20

    objectName: "faqRow" + index
    width: ListView.view ? ListView.view.width : 0

    // Read as the question, then its answer.
    Accessible.role: Accessible.ListItem
    Accessible.name: cell.question
    Accessible.description: cell.answer
    height: labelDescription.y + labelDescription.height + 16

    Text {
        id: labelTitle
        objectName: "questionLabel"
        x: 16
        y: 16
        width: parent.width - 16
        // Two lines of a long question stand taller than the row's usual 40 points.
        height: Math.max(40, implicitHeight)
        text: cell.question
        textFormat: Text.PlainText
        font: Style.medium(cell.questionFontSize)
        color: Style.mainTextColor
        wrapMode: Text.WordWrap
        verticalAlignment: Text.AlignVCenter
    }

    Text {
        id: labelDescription
        objectName: "answerLabel"
        x: 16
        anchors { top: labelTitle.bottom; topMargin: 16 }
        width: parent.width - 16
        text: cell.answer
        textFormat: Text.PlainText
        font: Style.light(16)
        color: Style.mainTextColor
        wrapMode: Text.WordWrap
    }
}
