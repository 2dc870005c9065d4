// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Wendlebrook

// The keyboard's mark around its target (its parent, or a sibling that cannot hold it, such as a
// list) while the target has the focus: a dark ring with a light halo inside it. It is drawn `outset` points beyond the parent's edges; a negative outset
// draws it inside them, for parents at the edge of a clipping area that would cut it off.
Rectangle {
    id: ring

    property real outset: Style.focusRingWidth + 1
    property real cornerRadius: 4
    property Item target: parent
    // Set where the ring is drawn around a part of the focused item rather than all of it.
    property bool shown: target !== null && target.activeFocus

    anchors { fill: ring.target; margins: -ring.outset }
    visible: ring.shown
    z: 100
    color: "transparent"
    radius: ring.cornerRadius + ring.outset
    border { width: Style.focusRingWidth; color: Style.focusRingColor }

    Rectangle {
        anchors { fill: parent; margins: Style.focusRingWidth }
        color: "transparent"
        radius: Math.max(0, ring.radius - Style.focusRingWidth)
        border { width: Style.focusRingHaloWidth; color: Style.focusRingHaloColor }
    }
}
