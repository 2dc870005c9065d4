import QtQuick
import Qt.labs.lottieqt
import Wendlebrook

// The loading screen: its animation in the middle, for as long as the screen shows.
Rectangle {
    id: screen

    required property LoadingViewController controller
    required property Navigation navigation

    color: Style.backgroundColor

    LottieAnimation {
        id: animation
        objectName: "loadingAnimation"
        anchors.centerIn: parent
        width: 126
        height: 126
        source: screen.controller.animation
        loops: LottieAnimation.Infinite
        autoPlay: true
    }

    Connections {
        target: screen.controller
        function onAnimationPlayingChanged() {
            if (!screen.controller.animationPlaying)
                animation.stop()
        }
    }
}
