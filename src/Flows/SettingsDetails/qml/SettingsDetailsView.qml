// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Wendlebrook

// The device settings: a header with "Done", then the device's rows in inset groups, the
// details first and the "Notify When Lost" switch below them.
Rectangle {
    id: screen

    required property SettingsDetailsViewController controller
    required property Navigation navigation

    color: Style.backgroundColor

    // Presented over the find screen: touches stop here.
    MouseArea {
        anchors.fill: parent
        onWheel: (wheel) => wheel.accepted = true
    }

    Item {
        id: headerView
        anchors { top: parent.top; left: parent.left; right: parent.right }
        height: 74

        Text {
            id: titleLabel
            anchors.centerIn: parent
            height: 31
            text: screen.controller.title
            textFormat: Text.PlainText
            Accessible.role: Accessible.Heading
            Accessible.name: text
            font: Style.semibold(20)
            color: Style.mainTextColor
            verticalAlignment: Text.AlignVCenter
        }

        Buttons {
            objectName: "doneButton"
            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            width: 70
            height: 31
            buttonStyle: ButtonStyle.Done
            onClicked: screen.controller.doneTapped()
        }

        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 0.5
            color: Style.grey
        }
    }

    Flickable {
        id: tableView
        objectName: "settingsTable"
        anchors { top: headerView.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
        contentHeight: rows.height + 24
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: rows
            x: 16
            width: tableView.width - 32

            Repeater {
                model: screen.controller.tableView
                delegate: Item {
                    id: row

                    required property int index
                    required property int cell
                    required property string title
                    required property string value
                    required property bool isOn
                    required property bool firstInSection
                    required property bool lastInSection

                    readonly property real headerHeight: firstInSection ? 24 : 0

                    width: rows.width
                    height: headerHeight + Math.max(50, row.cell === SettingsDetailsTableModel.DetailsCell
                                                        ? detailsCell.implicitHeight : 50)

                    // White, with the group's outer corners rounded.
                    Rectangle {
                        id: background
                        anchors { fill: parent; topMargin: row.headerHeight }
                        radius: 10
                        color: Style.white
                        Rectangle {
                            visible: !row.firstInSection
                            anchors { left: parent.left; right: parent.right; top: parent.top }
                            height: parent.radius
                            color: parent.color
                        }
                        Rectangle {
                            visible: !row.lastInSection
                            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                            height: parent.radius
                            color: parent.color
                        }
                    }

                    // The cell of the row's kind; the others stay hidden.
                    RenamingDetailsTableViewCell {
                        id: renamingCell
                        anchors.fill: background
                        visible: row.cell === SettingsDetailsTableModel.RenamingCell
                        title: row.title
                        name: row.value
                        onTapped: screen.controller.tableRowTapped(row.index)
                    }

                    DetailsSettingsTableViewCell {
                        id: detailsCell
                        anchors.fill: background
                        visible: row.cell === SettingsDetailsTableModel.DetailsCell
                        title: row.title
                        value: row.value
                    }

                    NotificationDetailsTableViewCell {
                        id: notificationCell
                        anchors.fill: background
                        visible: row.cell === SettingsDetailsTableModel.NotificationCell
                        title: row.title
                        isOn: row.isOn
                        onSwitched: (isOn) => screen.controller.notifySwitchDidChange(isOn)
                    }

                    Rectangle {
                        visible: !row.lastInSection
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                        anchors { leftMargin: 16; rightMargin: 16 }
                        height: 1
                        color: Style.separatorTableColor
                    }
                }
            }
        }
    }
}
