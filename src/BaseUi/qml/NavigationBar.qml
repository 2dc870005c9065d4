// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Wendlebrook

// The bar above a stack's screens: the top screen's title in the shared bar appearance, with
// the screen's buttons at its ends.
Rectangle {
    id: bar

    required property navigationBarAppearance appearance
    required property string title
    property BarButtonItem leftItem: null
    property BarButtonItem rightItem: null

    implicitHeight: 44
    color: appearance.backgroundColor

    Text {
        anchors.centerIn: parent
        width: parent.width - 120
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: bar.title
        textFormat: Text.PlainText
        Accessible.role: Accessible.Heading
        Accessible.name: text
        font: bar.appearance.titleFont
        color: bar.appearance.titleColor
    }

    // The bar clips its area as it slides: the buttons' focus rings are drawn inside them.
    Buttons {
        objectName: "leftBarButton"
        anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
        visible: bar.leftItem !== null
        height: bar.height - 8
        focusRingOutset: 2
        buttonStyle: bar.leftItem ? bar.leftItem.buttonStyle : ButtonStyle.Back
        checked: bar.leftItem !== null && bar.leftItem.selected
        onClicked: bar.leftItem.trigger()
    }

    Buttons {
        objectName: "rightBarButton"
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        visible: bar.rightItem !== null
        height: bar.height - 8
        focusRingOutset: 2
        buttonStyle: bar.rightItem ? bar.rightItem.buttonStyle : ButtonStyle.Back
        checked: bar.rightItem !== null && bar.rightItem.selected
        onClicked: bar.rightItem.trigger()
    }

    Rectangle {
        visible: bar.appearance.hasShadow
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Style.separatorTableColor
    }
}
