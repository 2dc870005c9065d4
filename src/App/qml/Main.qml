// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Wendlebrook
import Wendlebrook.App

// The application's only window: a portrait phone screen of 390 x 844 points. It fills a
// phone's screen; on a desktop the whole screen scales to the window instead of being cut off.
// It is made once the application has launched, for the screens that the launch put in place.
Window {
    id: window

    required property AppDelegate appDelegate
    readonly property bool fillsScreen: appDelegate.fillsScreen

    width: 390
    height: 844
    visible: true
    title: Application.displayName
    color: Style.backgroundColor

    // Where the keyboard last was on the screens beneath sheets and alerts: covering them takes
    // it away, and it goes back there once they close.
    property Item keyboardFocus: null
    function restoreKeyboard() {
        if (keyboardFocus && keyboardFocus.visible && rootLayer.enabled)
            keyboardFocus.forceActiveFocus()
    }
    // Once the uncovered screens take the keyboard again.
    Timer {
        id: restoreLater
        interval: 0
        onTriggered: window.restoreKeyboard()
    }
    onActiveFocusItemChanged: {
        for (let inside = activeFocusItem; inside !== null; inside = inside.parent) {
            if (inside === rootLayer) {
                if (rootLayer.enabled)
                    keyboardFocus = activeFocusItem
                return
            }
        }
    }

    Item {
        id: content
        objectName: "content"
        anchors.centerIn: parent
        width: window.fillsScreen ? window.width : 390
        height: window.fillsScreen ? window.height : 844
        scale: window.fillsScreen ? 1 : Math.min(window.width / 390, window.height / 844)
        clip: true
        // Right-to-left languages lay every screen out from the right; the map, the signal
        // graph and the speaker test's dial keep their direction (they opt out themselves).
        LayoutMirroring.enabled: Application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true
        // Out of sight, nothing inside animates: every animation runs only while it is visible.
        visible: window.appDelegate.navigation.windowShown

        // A focus scope: without focus nothing inside it hears the keyboard.
        FocusScope {
            id: screens

            readonly property Navigation navigation: window.appDelegate.navigation

            anchors.fill: parent
            focus: true

            // Escape goes back from wherever the focus is, unless the focused control used it.
            Keys.onEscapePressed: (event) => event.accepted = screens.navigation.goBack()

            // Only the top layer takes the keyboard, so that Tab stays on a sheet or an alert
            // instead of wandering beneath it; a layer uncovered again finds its focus back.
            NavigationStackView {
                id: rootLayer
                anchors.fill: parent
                enabled: presented.count === 0 && screens.navigation.alert === null
                onEnabledChanged: {
                    if (enabled)
                        restoreLater.restart()
                }
                stack: screens.navigation.rootStack
                navigation: screens.navigation
            }

            // Screens come and go one row at a time: the views of those that stay are kept.
            Repeater {
                id: presented
                model: screens.navigation.presentedScreens
                delegate: ScreenHost {
                    required property int index

                    anchors.fill: parent
                    enabled: index === presented.count - 1 && screens.navigation.alert === null
                    navigation: screens.navigation
                }
            }

            AlertDialog {
                anchors.fill: parent
                navigation: screens.navigation
            }
        }
    }
}
