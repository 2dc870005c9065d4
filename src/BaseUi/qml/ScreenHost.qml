// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Wendlebrook

// Holds one screen's view: loads the QML file its controller names, with the controller and the
// navigation as the view's inputs. In a stack, it tells the stack that it draws the controller,
// so that a popped controller lives as long as this item and no longer.
Item {
    id: host

    required property ViewController controller
    required property Navigation navigation
    // None for a presented screen.
    property NavigationStack stack: null
    // Where the keyboard was while another screen was pushed over this one.
    property Item keyboardFocus: null

    Loader {
        id: view
        anchors.fill: parent
        Component.onCompleted: setSource(host.controller.viewUrl, {
            "controller": host.controller,
            "navigation": host.navigation
        })
    }

    Component.onCompleted: {
        if (stack)
            stack.attachView(controller, host)
    }
}
