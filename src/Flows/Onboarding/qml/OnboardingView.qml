// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Wendlebrook

// The onboarding: three slides that move only with the continue button.
Rectangle {
    id: screen

    required property OnboardingViewController controller
    required property Navigation navigation

    color: Style.white

    ListView {
        id: collectionView
        anchors.fill: parent
        orientation: ListView.Horizontal
        interactive: false
        boundsBehavior: Flickable.StopAtBounds
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: screen.navigation.animationsEnabled ? 350 : 0
        currentIndex: screen.controller.currentIndex
        model: screen.controller.slides
        delegate: OnboardingCollectionViewCell {
            width: collectionView.width
            height: collectionView.height
        }
    }

    ContinueButton {
        objectName: "continueButton"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        anchors { leftMargin: 16; rightMargin: 16; bottomMargin: 52 }
        height: 52
        radius: 4
        text: screen.controller.continueTitle
        onClicked: screen.controller.nextPage()
    }
}
