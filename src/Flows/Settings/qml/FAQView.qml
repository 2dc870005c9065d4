// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Wendlebrook

// The questions and answers, every answer shown in full; rows do nothing when tapped.
Rectangle {
    id: screen

    required property FAQViewController controller
    required property Navigation navigation

    color: Style.backgroundColor

    SettingsPageTitle {
        id: titleLabel
        text: screen.controller.titleText
    }

    ListView {
        id: tableView
        objectName: "faqList"
        anchors { left: parent.left; right: parent.right; rightMargin: 16; bottom: parent.bottom }
        anchors { top: titleLabel.bottom; topMargin: 16 }
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: screen.controller.props
        // Tab reaches the list; the arrow keys then go from question to question.
        activeFocusOnTab: true
        keyNavigationEnabled: true
        Accessible.role: Accessible.List
        Accessible.name: screen.controller.titleText

        delegate: FAQCellTableViewCell {
            questionFontSize: screen.controller.questionFontSize
        }
    }

    FocusRing {
        target: tableView
        outset: 0
    }

    LeftEdgeSwipe {
        onSwiped: screen.controller.swipeBack()
    }
}
