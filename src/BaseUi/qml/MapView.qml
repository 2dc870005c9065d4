// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Wendlebrook

// A map of tiles with the user's position as a dot and a scale bar, moved by dragging and
// pinching. Whatever is declared inside it (MapMarkers) stands on the map. Without tiles the
// plain background shows, and says so.
Item {
    id: mapView

    property TileSource tileSource: null
    property bool feet: false
    property bool userLocationKnown: false
    property real userLatitude: 0
    property real userLongitude: 0
    property string noTilesText: ""
    property bool showsScale: true
    // Space kept free at the top for what lies over the map.
    property real overlayTopMargin: 8
    readonly property MapItem map: map
    default property alias markers: map.data

    function showRegion(latitude: real, longitude: real, meters: real, animated: bool) {
        map.showRegion(latitude, longitude, meters, animated)
    }

    clip: true

    MapItem {
        id: map
        objectName: "map"
        anchors.fill: parent
        // East stays on the right: the map and its pins are never mirrored.
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        tileSource: mapView.tileSource
        feet: mapView.feet
        // A shade apart from the screen's, so that a map without tiles still reads as a map
        // and the controls over it as controls.
        backgroundColor: Qt.tint(Style.backgroundColor, Qt.alpha(Style.separatorTableColor, 0.5))
        // The arrow keys move it (see MapItem::keyPressEvent).
        activeFocusOnTab: true
        Accessible.role: Accessible.Graphic
        Accessible.name: qsTrId("map.name")
        Accessible.description: qsTrId("map.keyboardHint")
        Accessible.focusable: true

        // Neither handler takes a finger that an item or handler over the map holds (a button,
        // the list, the card and its swipe), so dragging on those leaves the map where it is.
        // Only a pinch may take over from the map's own drag.
        DragHandler {
            id: drag
            target: null
            grabPermissions: PointerHandler.ApprovesTakeOverByAnything
            property point last: Qt.point(0, 0)
            onActiveChanged: last = Qt.point(0, 0)
            onTranslationChanged: {
                map.pan(translation.x - last.x, translation.y - last.y)
                last = Qt.point(translation.x, translation.y)
            }
        }

        PinchHandler {
            target: null
            grabPermissions: PointerHandler.CanTakeOverFromHandlersOfDifferentType
                             | PointerHandler.ApprovesTakeOverByAnything
            property real last: 1
            onActiveChanged: last = 1
            onActiveScaleChanged: {
                map.zoomAround(activeScale / last, centroid.position)
                last = activeScale
            }
        }

        WheelHandler {
            target: null
            onWheel: (event) => map.zoomAround(Math.pow(2, event.angleDelta.y / 480),
                                               Qt.point(event.x, event.y))
        }

        MapMarker {
            objectName: "userLocation"
            map: map
            latitude: mapView.userLatitude
            longitude: mapView.userLongitude
            visible: mapView.userLocationKnown
            z: 1
            width: 22
            height: 22

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: Style.white
                Rectangle {
                    anchors { fill: parent; margins: 4 }
                    radius: width / 2
                    color: Style.mainBlue
                }
            }
        }
    }

    Text {
        objectName: "noTiles"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
        anchors.topMargin: mapView.overlayTopMargin
        width: Math.min(implicitWidth, parent.width - 32)
        visible: !map.tilesAvailable && mapView.noTilesText !== ""
        text: mapView.noTilesText
        textFormat: Text.PlainText
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        font: Style.regular(14)
        color: Style.grey
    }

    // Inside the map: the view clips at its edges.
    FocusRing {
        target: map
        outset: 0
    }

    // The scale bar: a round length and the line that long.
    Column {
        objectName: "scaleBar"
        anchors { left: parent.left; bottom: parent.bottom; leftMargin: 16; bottomMargin: 16 }
        visible: mapView.showsScale && map.scaleBarWidth > 0
        spacing: 2

        Text {
            text: map.scaleBarText
            textFormat: Text.PlainText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            font: Style.semibold(11)
            color: Style.mainTextColor
            style: Text.Outline
            styleColor: Style.white
        }
        Rectangle {
            width: map.scaleBarWidth
            height: 4
            radius: 2
            color: Style.mainTextColor
            border { width: 1; color: Style.white }
        }
    }
}
