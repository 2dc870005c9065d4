// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Wendlebrook

// The scan list's table: the other devices as rows under a header with the saved devices.
ListView {
    id: tableView

    required property ScansViewController controller

    clip: true
    reuseItems: true
    boundsBehavior: Flickable.StopAtBounds
    model: controller.otherDevicesShown && controller.viewModel
           ? controller.viewModel.otherDevices : null

    header: ScansListHeader {}
    delegate: ScannerViewCell {
        onTapped: row => tableView.controller.selectOtherDevice(row)
    }

    // A header component is made by the list, outside this file's scope: it is handed its inputs.
    onHeaderItemChanged: {
        const shown = headerItem as ScansListHeader
        if (shown) {
            shown.list = tableView
            shown.controller = tableView.controller
        }
    }
}
