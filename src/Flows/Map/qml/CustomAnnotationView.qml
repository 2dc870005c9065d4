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

    signal tapped(string uuidString)

    objectName: "pin" + index
    anchor: Qt.point(0.5, 1)
    width: 40
    height: 52
    z: 2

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
