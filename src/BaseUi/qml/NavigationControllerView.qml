// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Wendlebrook

// A presented navigation stack: its bar and its top screen, over everything beneath.
Rectangle {
    id: screen

    required property NavigationController controller
    required property Navigation navigation

    color: Style.backgroundColor

    // Presses stop here instead of reaching the screens beneath.
    MouseArea {
        anchors.fill: parent
        onWheel: (wheel) => wheel.accepted = true
    }

    NavigationStackView {
        anchors.fill: parent
        stack: screen.controller.stack
        navigation: screen.navigation
    }
}
