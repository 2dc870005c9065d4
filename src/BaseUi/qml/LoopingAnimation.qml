import QtQuick
import Qt.labs.lottieqt

// An animation file played in a loop at the file's own frame rate, only while it is on screen and
// `playing`: hidden, in a hidden window or with `playing` off, it pauses where it is.
LottieAnimation {
    id: animation

    property bool playing: true
    readonly property bool shown: playing && visible && status === LottieAnimation.Ready
    property bool started: false

    loops: LottieAnimation.Infinite
    autoPlay: false
    onShownChanged: {
        if (!shown) {
            pause()
        } else if (started) {
            play()
        } else {
            // The first start sets the animation going from its first frame; later ones resume.
            started = true
            start()
        }
    }
}
