// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Wendlebrook

// The loading screen: its animation in the middle, for as long as the screen shows.
Rectangle {
    id: screen

    required property LoadingViewController controller
    required property Navigation navigation

    color: Style.backgroundColor

    LoopingAnimation {
        id: animation
        objectName: "loadingAnimation"
        anchors.centerIn: parent
        width: 126
        height: 126
        source: screen.controller.animation
        playing: screen.controller.animationPlaying
    }
}
