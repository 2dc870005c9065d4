// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Wendlebrook

// The left-behind alerts: the alert distance on a slider of steps, the quiet hours with their
// switch and times, and the safe places, each with rename and remove. The controller decides
// and saves; this only draws and forwards.
Rectangle {
    id: screen

    required property LeftBehindAlertsViewController controller
    required property Navigation navigation

    color: Style.backgroundColor

    // What Tab reaches on the page scrolls into sight, its ring too.
    readonly property Item focusedItem: Window.activeFocusItem
    onFocusedItemChanged: page.reveal(focusedItem)

    SettingsPageTitle {
        id: titleLabel
        objectName: "pageTitle"
        text: screen.controller.titleText
        font: Style.semibold(screen.controller.titleFontSize)
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    // One column that scrolls whole: the settings, then a row per safe place. A list view's
    // header and footer are not made for a bound component in Qt 6.4.
    Flickable {
        id: page
        objectName: "leftBehindList"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        anchors { top: titleLabel.bottom; topMargin: 8 }
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: width
        contentHeight: content.height

        function reveal(target) {
            let inside = target
            while (inside !== null && inside !== content)
                inside = inside.parent
            if (inside === null)
                return
            const margin = Style.focusRingWidth + 8
            const top = target.mapToItem(content, 0, 0).y - margin
            const bottom = top + target.height + 2 * margin
            if (top < contentY)
                contentY = Math.max(0, top)
            else if (bottom > contentY + height)
                contentY = Math.max(0, Math.min(contentHeight - height, bottom - height))
        }

        Column {
            id: content
            width: page.width
            bottomPadding: 24

            LeftBehindAlertsHeader {
                width: parent.width
                controller: screen.controller
            }
            Repeater {
                model: screen.controller.safePlaces

                delegate: SafePlaceRow {
                    width: content.width
                    fontSize: screen.controller.rowFontSize
                    renameImage: screen.controller.renameImage
                    removeImage: screen.controller.removeImage
                    onRenameTapped: row => screen.controller.renameRow(row)
                    onRemoveTapped: row => screen.controller.removeRow(row)
                }
            }
        }
    }

    LeftEdgeSwipe {
        onSwiped: screen.controller.swipeBack()
    }

    SafePlaceRenameDialog {
        anchors.fill: parent
        controller: screen.controller
    }
}
