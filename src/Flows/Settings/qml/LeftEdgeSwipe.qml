// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// A swipe in from the screen's left edge, as the way back.
Item {
    id: edge

    signal swiped()

    anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
    width: 20

    DragHandler {
        target: null
        xAxis.enabled: true
        yAxis.enabled: false
        onActiveChanged: {
            if (!active && translation.x > 30)
                edge.swiped()
        }
    }
}
