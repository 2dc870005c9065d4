import QtQuick
import Wendlebrook

// Holds one screen's view for a stack: loads the QML file its controller names and lets the
// stack free the controller once the view is gone.
Item {
    id: host

    property ViewController controller
    property Navigation navigation
    property NavigationStack stack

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
