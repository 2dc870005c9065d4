// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Wendlebrook

// The map of saved devices: their pins, the user's position, the device list that narrows the
// map to one device, the button that centres on the user and, on a first visit, the tutorial.
// An item without a fill of its own: the map, which lies beneath the controls (z: -1) though Tab
// reaches it after them, would be drawn beneath a fill of the screen's and never seen.
Item {
    id: screen

    required property MapsViewController controller
    required property Navigation navigation

    function followRegion(animated: bool) {
        if (controller.regionRevision > 0)
            mapView.showRegion(controller.regionLatitude, controller.regionLongitude, 500,
                               animated && navigation.animationsEnabled)
    }

    Component.onCompleted: followRegion(false)

    Connections {
        target: screen.controller
        function onRegionChanged(animated: bool) {
            screen.followRegion(animated)
        }
    }

    // In reading order, which is the order Tab takes: the device button, its list, the map
    // with its pins, the location button.
    MapButton {
        objectName: "deviceButton"
        anchors { top: parent.top; topMargin: 24; horizontalCenter: parent.horizontalCenter }
        width: 206
        height: 40
        visible: screen.controller.deviceButtonShown
        enabled: !screen.controller.tutorialShown
        title: screen.controller.deviceButtonTitle
        image: screen.controller.deviceButtonImage
        onClicked: screen.controller.deviceButtonTapped()
    }

    // The list panel, under the device button.
    Rectangle {
        id: chooseDeviceList
        objectName: "chooseDeviceList"
        anchors { top: parent.top; topMargin: 72; horizontalCenter: parent.horizontalCenter }
        width: 280
        height: screen.controller.allDevicesHeight
        radius: 14
        color: Qt.alpha(Style.backgroundColor, 0.9)
        visible: screen.controller.listShown
        clip: true

        ListView {
            id: list
            anchors.fill: parent
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            model: screen.controller.chooseDeviceList
            delegate: ChooseDeviceMapTableViewCell {
                width: chooseDeviceList.width
                last: index === list.count - 1
                onChosen: (row) => screen.controller.chooseDeviceList.choose(row)
            }
        }
    }

    MapView {
        id: mapView
        objectName: "mapView"
        anchors.fill: parent
        // Beneath the controls over it, though Tab reaches it after them.
        z: -1
        enabled: !screen.controller.tutorialShown
        tileSource: screen.controller.tileSource
        feet: screen.controller.feet
        showsScale: screen.controller.showsScale
        userLocationKnown: screen.controller.userLocationKnown
        userLatitude: screen.controller.userLatitude
        userLongitude: screen.controller.userLongitude
        noTilesText: screen.controller.noTilesText
        overlayTopMargin: 72

        Repeater {
            model: screen.controller.pins
            delegate: CustomAnnotationView {
                map: mapView.map
                onTapped: (uuidString) => screen.controller.selectPin(uuidString)
            }
        }
    }

    Buttons {
        objectName: "locationButton"
        anchors { right: parent.right; rightMargin: 22; bottom: parent.bottom; bottomMargin: 44 }
        buttonStyle: ButtonStyle.Location
        enabled: !screen.controller.tutorialShown
        onClicked: screen.controller.locationButtonTapped()
    }

    TutorialBlurView {
        objectName: "tutorial"
        anchors.fill: parent
        visible: screen.controller.tutorialShown
        controller: screen.controller
    }
}
