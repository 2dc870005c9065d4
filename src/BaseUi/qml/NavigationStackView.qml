// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Wendlebrook

// Draws a navigation stack: its bar and its top screen, pushed and popped as the stack is. The
// bar slides in and out with the push or pop that changed it.
Item {
    id: root

    required property NavigationStack stack
    required property Navigation navigation

    function animates(animated) {
        return animated && navigation.animationsEnabled
    }
    function transition(animated, kind) {
        return animates(animated) ? kind : StackView.Immediate
    }
    function host(controller) {
        return {
            "controller": controller,
            "navigation": root.navigation,
            "stack": root.stack
        }
    }
    function holds(item: Item): bool {
        for (let inside = item; inside !== null; inside = inside.parent) {
            if (inside === root)
                return true
        }
        return false
    }
    function restoreFocus(shown: ScreenHost) {
        if (shown.keyboardFocus && shown.keyboardFocus.visible)
            shown.keyboardFocus.forceActiveFocus()
        shown.keyboardFocus = null
    }
    function showBar(animated) {
        barMotion.enabled = animates(animated)
        barArea.shown = !stack.navigationBarHidden
    }

    // The bar slides up out of this area as it closes.
    Item {
        id: barArea

        // Set only by showBar(), after it has chosen whether the change animates.
        property bool shown: false

        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: shown ? bar.implicitHeight : 0
        visible: height > 0
        clip: true

        Behavior on height {
            id: barMotion
            enabled: false
            NumberAnimation { duration: 250; easing.type: Easing.OutCubic }
        }

        NavigationBar {
            id: bar
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: implicitHeight
            appearance: root.navigation.barAppearance
            title: root.stack.topController ? root.stack.topController.title : ""
            leftItem: root.stack.topController ? root.stack.topController.leftBarButtonItem : null
            rightItem: root.stack.topController ? root.stack.topController.rightBarButtonItem
                                                : null
        }
    }

    StackView {
        id: view
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        anchors.top: barArea.bottom
        clip: true

        Component.onCompleted: {
            root.showBar(false)
            for (const controller of root.stack.controllers)
                view.push(screenHost, root.host(controller), StackView.Immediate)
        }
    }

    // Once the uncovered screen shows again.
    Timer {
        id: restoreLater
        property ScreenHost shown: null
        interval: 0
        onTriggered: {
            if (shown)
                root.restoreFocus(shown)
            shown = null
        }
    }

    Component {
        id: screenHost
        ScreenHost {}
    }

    Connections {
        target: root.stack
        function onNavigationBarHiddenChanged(animated) {
            root.showBar(animated)
        }
        // The keyboard starts over at the top of a pushed screen (Tab goes to its bar's first
        // button) and goes back to where it was on the screen uncovered by a pop.
        function onPushed(controller, animated) {
            const below = view.currentItem as ScreenHost
            const focused = root.Window.activeFocusItem
            const here = below !== null && root.holds(focused)
            if (here)
                below.keyboardFocus = focused
            view.push(screenHost, root.host(controller),
                      root.transition(animated, StackView.PushTransition))
            if (here)
                root.forceActiveFocus()
        }
        function onPopped(controller, animated) {
            view.pop(root.transition(animated, StackView.PopTransition))
            const shown = view.currentItem as ScreenHost
            if (shown && shown.keyboardFocus) {
                restoreLater.shown = shown
                restoreLater.restart()
            }
        }
    }
}
