// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Wendlebrook

// The distance unit: one row per unit, the stored one checked; a tap chooses it.
Rectangle {
    id: screen

    required property DistanceViewController controller
    required property Navigation navigation

    color: Style.backgroundColor

    SettingsPageTitle {
        id: titleLabel
        text: screen.controller.titleText
    }

    ListView {
        id: tableView
        objectName: "distanceList"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        anchors { top: titleLabel.bottom; topMargin: 16 }
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: screen.controller.distanceNames

        delegate: DistanceTableCell {
            id: row
            checked: row.index === screen.controller.checkedRow
            checkmark: screen.controller.checkmarkImage
            onTapped: row => screen.controller.selectRow(row)
        }
    }

    LeftEdgeSwipe {
        onSwiped: screen.controller.swipeBack()
    }
}
