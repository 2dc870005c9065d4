// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Wendlebrook

// A saved device's pin, its point at the place where the device was last seen, drawn with the
// image of the device's kind.
MapMarker {
    id: pin

    required property int index
    required property string uuidString
    // The marker's own place, filled by the model: a new property of the same name would hide
    // it and leave the pin where it started.
    required latitude
    required longitude
    required property url image
    required property string title

    signal tapped(string uuidString)

    objectName: "pin" + index
    anchor: Qt.point(0.5, 1)
    width: 40
    height: 52
    z: activeFocus ? 3 : 2

    // A button named after its device; pressed, it opens the device's card.
    Accessible.role: Accessible.Button
    Accessible.name: pin.title
    Accessible.focusable: true
    Accessible.onPressAction: pin.tapped(pin.uuidString)
    activeFocusOnTab: true
    Keys.onReturnPressed: pin.tapped(pin.uuidString)
    Keys.onEnterPressed: pin.tapped(pin.uuidString)
    Keys.onSpacePressed: pin.tapped(pin.uuidString)

    FocusRing {}

    Image {
        anchors.fill: parent
        sourceSize.width: 40
        sourceSize.height: 52
        source: pin.image
        cache: false
    }

    TapHandler {
        onTapped: pin.tapped(pin.uuidString)
    }
}
