// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Wendlebrook

// The turning spinner, stepped like a phone's activity indicator: twelve steps a turn, a turn a
// second. Each step is one frame; between steps nothing is drawn. It turns only while it is on
// screen: an item hidden, or in a hidden window, does not step.
Image {
    id: indicator

    property bool running: true

    source: Style.spinner
    sourceSize.width: width
    sourceSize.height: height

    Timer {
        interval: 1000 / 12
        repeat: true
        running: indicator.running && indicator.visible
        onTriggered: indicator.rotation = (indicator.rotation + 30) % 360
    }
}
