// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Wendlebrook

// One row of the settings list: its picture, its title, the distance row's unit and a chevron,
// on a white group whose outer corners are rounded. A tap says which row it is; the row shows
// no selection.
Item {
    id: cell

    signal tapped(int row)

    required property int index
    required property string sectionTitle
    required property url image
    required property string title
    required property string subtitle
    required property url chevron
    required property bool firstInSection
    required property bool lastInSection
    property real titleFontSize: 20
    property real subtitleFontSize: 20

    objectName: "settingsRow" + index
    width: ListView.view ? ListView.view.width : 0
    height: cell.firstInSection ? 72 : 48

    // A button with its title; the distance row's unit is its description.
    Accessible.role: Accessible.Button
    Accessible.name: cell.title
    Accessible.description: cell.subtitle
    Accessible.focusable: true
    Accessible.onPressAction: cell.tapped(cell.index)
    activeFocusOnTab: true
    Keys.onReturnPressed: cell.tapped(cell.index)
    Keys.onEnterPressed: cell.tapped(cell.index)
    Keys.onSpacePressed: cell.tapped(cell.index)
    // Above its neighbours, which would cover its focus ring; in sight when reached by Tab.
    z: activeFocus ? 1 : 0
    onActiveFocusChanged: {
        if (activeFocus && ListView.view)
            ListView.view.positionViewAtIndex(index, ListView.Contain)
    }

    SettingsSectionHeader {
        anchors { left: parent.left; right: parent.right; leftMargin: 16; rightMargin: 16 }
        visible: cell.firstInSection
        title: cell.sectionTitle
    }

    Item {
        id: content
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        anchors { leftMargin: 16; rightMargin: 16 }
        height: 48

        TapHandler {
            onTapped: cell.tapped(cell.index)
        }

        FocusRing {
            shown: cell.activeFocus
            outset: 2
            cornerRadius: 10
        }

        // Rounded where the group begins and ends; the square half hides the other corners.
        Rectangle {
            anchors.fill: parent
            radius: cell.firstInSection || cell.lastInSection ? 10 : 0
            color: Style.white
        }
        Rectangle {
            visible: cell.firstInSection !== cell.lastInSection
            anchors { left: parent.left; right: parent.right }
            y: cell.firstInSection ? parent.height / 2 : 0
            height: parent.height / 2
            color: Style.white
        }

        Image {
            id: imageView
            anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
            width: 26
            height: 26
            sourceSize.width: 26
            sourceSize.height: 26
            fillMode: Image.Pad
            source: cell.image
            // Small and cheap to draw again; the shared cache would hold it past its item.
            cache: false
        }

        Text {
            id: titleLabel
            anchors { left: imageView.right; leftMargin: 16; right: subtitleLabel.left }
            anchors { rightMargin: 8; verticalCenter: parent.verticalCenter }
            text: cell.title
            textFormat: Text.PlainText
            font: Style.medium(cell.titleFontSize)
            color: Style.mainTextColor
            elide: Text.ElideRight
        }

        Text {
            id: subtitleLabel
            objectName: "subtitleLabel"
            anchors { right: imageArrow.left; verticalCenter: parent.verticalCenter }
            text: cell.subtitle
            textFormat: Text.PlainText
            font: Style.medium(cell.subtitleFontSize)
            color: Style.separatorTableColor
            horizontalAlignment: Text.AlignRight
        }

        Image {
            id: imageArrow
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
            width: 44
            sourceSize.width: 20
            sourceSize.height: 20
            fillMode: Image.Pad
            source: cell.chevron
            // Points towards where the row leads: the other way in a right-to-left layout.
            mirror: LayoutMirroring.enabled
            cache: false
        }

        Rectangle {
            visible: !cell.lastInSection
            anchors { left: parent.left; leftMargin: 58; right: parent.right; bottom: parent.bottom }
            height: 1
            color: Style.separatorTableColor
        }
    }
}
