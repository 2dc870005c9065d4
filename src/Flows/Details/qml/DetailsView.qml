// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Qt.labs.lottieqt
import Wendlebrook

// The find screen: the advice and under it warmer or colder, the searching circle that grows with
// the signal and the percentage in it, the find sound and the proximity beeps, the last minute of
// the signal, and "I found it!". A swipe in from the left edge goes back.
Rectangle {
    id: screen

    required property DetailsViewController controller
    required property Navigation navigation

    readonly property real screenHeight: Style.screenHeight

    color: Style.backgroundColor

    Text {
        id: descriptionLabel
        objectName: "descriptionLabel"
        anchors { left: parent.left; right: parent.right; leftMargin: 50; rightMargin: 50 }
        anchors { top: parent.top; topMargin: screen.screenHeight < 800 ? 15 : 0.09 * screen.screenHeight }
        height: 54
        text: screen.controller.adviceText
        textFormat: Text.PlainText
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        font: Style.semibold(19)
        color: Style.detailsTextColor
        opacity: 0.5
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        lineHeightMode: Text.ProportionalHeight
        lineHeight: 1.14
        wrapMode: Text.WordWrap
        // Two lines may stand out of the box a little, centred on it, rather than be cut.
        maximumLineCount: 2
    }

    Text {
        id: trendLabel
        objectName: "trendLabel"
        anchors { left: parent.left; right: parent.right; leftMargin: 50; rightMargin: 50 }
        anchors { top: descriptionLabel.bottom; topMargin: 4 }
        height: 24
        text: screen.controller.guide.trendText
        textFormat: Text.PlainText
        // Readers hear each change of the name: warmer, colder, hold still.
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        font: Style.semibold(19)
        color: screen.controller.guide.trend === SignalGuide.HoldStill ? Style.detailsTextColor
                                                                         : Style.mainBlue
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    Item {
        id: viewSearch
        anchors { top: descriptionLabel.bottom; topMargin: 36; horizontalCenter: parent.horizontalCenter }
        width: 0.39 * screen.screenHeight
        height: width

        Image {
            id: backgroundImage
            anchors { fill: parent; margins: 8 }
            source: Style.detailsBackground
            sourceSize.width: width
            sourceSize.height: height
            fillMode: Image.PreserveAspectFit
            clip: true
        }
    }

    Image {
        id: circleImage
        objectName: "circleImage"
        anchors.fill: viewSearch
        source: Style.blueCircle
        sourceSize.width: width
        sourceSize.height: height
        fillMode: Image.PreserveAspectFit
        Component.onCompleted: scale = screen.controller.circleScale

        // Each new signal eases the circle from wherever it is to its new size. While the search
        // animation plays, the circle steps on the animation's frames, so that each tick draws one
        // frame for both; otherwise on this timer, at the same rate. Covered, out of sight or with
        // animations off, it takes its new size at once.
        Timer {
            id: circleMotion

            property real from: 1
            property real to: 1
            property real startedAt: 0
            property bool moving: false
            readonly property bool eases: screen.navigation.animationsEnabled && circleImage.visible
                                          && screen.controller.animationPlaying

            function follow(target) {
                to = target
                if (!eases) {
                    moving = false
                    circleImage.scale = target
                    return
                }
                from = circleImage.scale
                startedAt = Date.now()
                moving = true
            }

            function step() {
                const progress = Math.min(1, (Date.now() - startedAt)
                                          / screen.controller.circleAnimationMs)
                const eased = progress < 0.5 ? 2 * progress * progress
                                             : 1 - Math.pow(-2 * progress + 2, 2) / 2
                circleImage.scale = from + (to - from) * eased
                if (progress >= 1)
                    moving = false
            }

            onEasesChanged: {
                if (!eases && moving) {
                    moving = false
                    circleImage.scale = to
                }
            }
            interval: 1000 / animationView.frameRate
            repeat: true
            running: moving && !animationView.shown
            onTriggered: step()
        }

        Connections {
            target: screen.controller
            function onSignalChanged() {
                circleMotion.follow(screen.controller.circleScale)
            }
        }

        Connections {
            target: animationView
            function onStepped() {
                if (circleMotion.moving)
                    circleMotion.step()
            }
        }
    }

    Item {
        id: animationArea
        anchors { top: viewSearch.top; topMargin: 3; left: viewSearch.left; right: viewSearch.right; bottom: viewSearch.bottom }

        // The animation draws at its own size: it is scaled to fill its area.
        LoopingAnimation {
            id: animationView
            objectName: "searchAnimation"
            anchors.centerIn: parent
            width: implicitWidth
            height: implicitHeight
            scale: implicitWidth > 0 ? Math.min(animationArea.width / implicitWidth,
                                                animationArea.height / implicitHeight) : 1
            source: Style.searchAnimation
            playing: screen.controller.animationPlaying
            // The artwork runs at 0.6 of its own speed.
            onStatusChanged: {
                if (status === LottieAnimation.Ready)
                    frameRate = Math.round(frameRate * 0.6)
            }
        }
    }

    Text {
        id: labelRSSI
        objectName: "labelRSSI"
        anchors.fill: circleImage
        text: screen.controller.signalText
        textFormat: Text.PlainText
        Accessible.role: Accessible.Indicator
        Accessible.name: screen.controller.spokenSignal
        font: Style.semibold(28)
        color: Style.white
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    Buttons {
        id: soundButton
        objectName: "soundButton"
        anchors { top: viewSearch.bottom; topMargin: 4; left: parent.left; leftMargin: 36 }
        buttonStyle: ButtonStyle.Sound
        visible: screen.controller.soundOffered
        checked: screen.controller.soundOn
        onClicked: screen.controller.soundTapped()
    }

    AbstractButton {
        id: beepsButton
        objectName: "beepsButton"
        // Between the sound and info buttons, on their row.
        anchors { verticalCenter: soundButton.verticalCenter; horizontalCenter: parent.horizontalCenter }
        height: 36
        implicitWidth: contentItem.implicitWidth + 32
        checkable: false
        checked: screen.controller.beepsOn
        text: screen.controller.beepsTitle
        onClicked: screen.controller.beepsTapped()

        // The controller decides the state; readers hear it as a switch's.
        Accessible.name: text
        Accessible.checkable: true
        Accessible.checked: checked
        focusPolicy: Qt.StrongFocus
        Keys.onReturnPressed: beepsButton.clicked()
        Keys.onEnterPressed: beepsButton.clicked()

        FocusRing {
            cornerRadius: beepsButton.height / 2
        }

        background: Rectangle {
            radius: height / 2
            color: beepsButton.checked ? Style.mainBlue : Style.white
            border.color: Style.mainBlue
            border.width: 1.5
        }
        contentItem: Text {
            text: beepsButton.text
            textFormat: Text.PlainText
            font: Style.semibold(15)
            color: beepsButton.checked ? Style.white : Style.mainBlue
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    Buttons {
        id: infoButton
        objectName: "infoButton"
        anchors { top: viewSearch.bottom; topMargin: 4; right: parent.right; rightMargin: 36 }
        buttonStyle: ButtonStyle.Info
        onClicked: screen.controller.infoTapped()
    }

    // Declared after the buttons above it: Tab reaches them in reading order.
    Buttons {
        id: foundButton
        objectName: "foundButton"
        anchors { left: parent.left; right: parent.right; leftMargin: 16; rightMargin: 16 }
        anchors { bottom: parent.bottom; bottomMargin: 16 }
        height: 52
        buttonStyle: ButtonStyle.Filled
        cornerRadius: 4
        text: screen.controller.foundTitle
        onClicked: screen.controller.foundTapped()
    }

    Rectangle {
        id: graphPanel
        anchors { left: parent.left; right: parent.right; leftMargin: 16; rightMargin: 16 }
        anchors { top: viewSearch.bottom; topMargin: 60; bottom: foundButton.top; bottomMargin: 16 }
        visible: height >= 40
        radius: 8
        color: Style.white

        SignalGraph {
            objectName: "signalGraph"
            anchors { fill: parent; margins: 10 }
            // Time runs to the right in every language, as on any chart.
            LayoutMirroring.enabled: false
            guide: screen.controller.guide
            dotColor: Style.selectedBlue
            lineColor: Style.mainBlue
            gridColor: Style.separatorTableColor
            Accessible.role: Accessible.Chart
            Accessible.name: screen.controller.graphName
        }
    }

    // A swipe in from the left edge goes back, as the back button does.
    Item {
        objectName: "leftEdge"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: 20

        DragHandler {
            target: null
            xAxis.enabled: true
            yAxis.enabled: false
            onActiveChanged: {
                if (!active && translation.x > 30)
                    screen.controller.leftEdgeSwipeEnded()
            }
        }
    }
}
