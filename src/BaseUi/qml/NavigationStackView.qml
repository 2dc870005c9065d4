import QtQuick
import QtQuick.Controls
import Wendlebrook

// Draws a navigation stack: its bar and its top screen, pushed and popped as the stack is.
Item {
    id: root

    required property NavigationStack stack
    required property Navigation navigation

    function transition(animated, kind) {
        return animated && navigation.animationsEnabled ? kind : StackView.Immediate
    }
    function host(controller) {
        return {
            "controller": controller,
            "navigation": root.navigation,
            "stack": root.stack
        }
    }

    NavigationBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: visible ? implicitHeight : 0
        visible: !root.stack.navigationBarHidden
        appearance: root.navigation.barAppearance
        title: root.stack.topController ? root.stack.topController.title : ""
    }

    StackView {
        id: view
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        clip: true

        Component.onCompleted: {
            root.stack.viewAttached = true
            for (const controller of root.stack.controllers)
                view.push(screenHost, root.host(controller), StackView.Immediate)
        }
    }

    Component {
        id: screenHost
        ScreenHost {}
    }

    Connections {
        target: root.stack
        function onPushed(controller, animated) {
            view.push(screenHost, root.host(controller),
                      root.transition(animated, StackView.PushTransition))
        }
        function onPopped(controller, animated) {
            view.pop(root.transition(animated, StackView.PopTransition))
        }
    }
}
