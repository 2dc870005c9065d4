// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Wendlebrook

// The Settings tab: an inset grouped list of three sections under their upper-case titles. The
// first row of a section draws its title: Qt 6.4's lists make no section headers in a bound
// component.
Rectangle {
    id: screen

    required property SettingsViewController controller
    required property Navigation navigation

    color: Style.backgroundColor

    ListView {
        id: tableView
        objectName: "settingsList"
        anchors { fill: parent; topMargin: 24 }
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: screen.controller.sections

        delegate: SettingsTableViewCell {
            titleFontSize: screen.controller.titleFontSize
            subtitleFontSize: screen.controller.subtitleFontSize
            onTapped: row => screen.controller.selectRow(row)
        }
    }

    Connections {
        target: screen.controller
        function onScrollToTop() {
            tableView.positionViewAtBeginning()
        }
    }
}
