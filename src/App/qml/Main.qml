import QtQuick

// The application's only window: a portrait phone screen of 390 x 844 points.
Window {
    id: window

    width: 390
    height: 844
    visible: true
    title: Qt.application.displayName
    color: "#FFFFFF"
}
