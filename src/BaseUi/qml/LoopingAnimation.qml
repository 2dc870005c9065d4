// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Qt.labs.lottieqt

// An animation file played in a loop at the file's own frame rate, only while it is on screen and
// `playing`: hidden, in a hidden window or with `playing` off, it pauses where it is.
//
// Its frames advance on a timer of this item's rather than on the player's own, and each step is
// announced by `stepped`: a screen that moves something else beside it moves it on the same tick,
// and the window draws one frame for both instead of one for each.
LottieAnimation {
    id: animation

    property bool playing: true
    readonly property bool shown: playing && visible && status === LottieAnimation.Ready
    property bool started: false

    signal stepped()

    loops: LottieAnimation.Infinite
    autoPlay: false
    onShownChanged: {
        // The first showing draws the first frame at once; later ones go on where it paused.
        if (shown && !started) {
            started = true
            gotoAndStop(startFrame)
        }
    }

    Timer {
        interval: 1000 / animation.frameRate
        repeat: true
        running: animation.shown
        onTriggered: {
            // Paints the next frame; the player readies the ones after it on its own thread.
            animation.renderNextFrame()
            animation.stepped()
        }
    }
}
