// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Wendlebrook

// The top of the scan list: "Your Devices" with the saved devices, which are few, then the
// "Other Devices" header above the list's own rows.
Column {
    id: header

    // Set by the list that shows this header.
    property ListView list: null
    property ScansViewController controller: null
    readonly property DeviceScannerViewModel viewModel: controller ? controller.viewModel : null
    // The header grows and shrinks with the saved devices; a list shown from its top keeps
    // showing its top, instead of the header growing out of sight above it.
    property real shownHeight: 0

    width: list ? list.width : 0
    onHeightChanged: {
        if (list && list.contentY <= -shownHeight + 0.5)
            list.positionViewAtBeginning()
        shownHeight = height
    }

    DeviceTitleTableHeaderFooterView {
        width: header.width
        visible: header.controller !== null && header.controller.myDevicesShown
        title: header.controller ? header.controller.myDevicesTitle : ""
        spinning: false
    }
    Repeater {
        objectName: "myDevices"
        model: header.controller && header.controller.myDeviceRowsShown && header.viewModel
               ? header.viewModel.myDevices : null
        // Bound to nothing outside itself: a delegate made inside the list's header cannot be.
        delegate: ScannerViewCell {}
        onItemAdded: (index, item) => (item as ScannerViewCell).tapped.connect(
                         row => header.controller.selectMyDevice(row))
    }
    DeviceTitleTableHeaderFooterView {
        width: header.width
        visible: header.controller !== null && header.controller.otherDevicesShown
        title: header.controller ? header.controller.otherDevicesTitle : ""
        spinning: true
    }
}
