import QtQuick
import Qt.labs.lottieqt
import Wendlebrook

// The loading screen: its animation in the middle, for as long as the screen shows.
Rectangle {
    id: screen

    property LoadingViewController controller
    property Navigation navigation

    color: Style.color("backgroundColor")

    LottieAnimation {
        id: animation
        objectName: "loadingAnimation"
        anchors.centerIn: parent
        width: 126
        height: 126
        source: Style.animation(screen.controller.animationName)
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
