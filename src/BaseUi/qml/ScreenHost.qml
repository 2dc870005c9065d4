import QtQuick
import Wendlebrook

// Holds one screen's view: loads the QML file its controller names, with the controller and the
// navigation as the view's inputs. In a stack, it lets the stack free the controller once the
// view is gone.
Item {
    id: host

    required property ViewController controller
    required property Navigation navigation
    // None for a presented screen.
    property NavigationStack stack: null

    Loader {
        id: view
        anchors.fill: parent
        Component.onCompleted: setSource(host.controller.viewUrl, {
            "controller": host.controller,
            "navigation": host.navigation
        })
    }

    Component.onDestruction: {
        if (stack)
            stack.release(controller)
    }
}
