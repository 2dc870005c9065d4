// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Wendlebrook

// The top of the left-behind alerts screen, above the safe places: the alert distance, the
// quiet hours, and the safe places' title, with the text that stands for an empty list.
Column {
    id: header

    required property LeftBehindAlertsViewController controller

    SettingsSectionHeader {
        x: 16
        width: parent.width - 32
        title: header.controller.distanceTitle
    }
    Rectangle {
        x: 16
        width: parent.width - 32
        height: 56
        radius: 10
        color: Style.white

        Slider {
            id: radiusSlider
            objectName: "radiusSlider"
            anchors { left: parent.left; leftMargin: 8; right: radiusLabel.left }
            anchors { rightMargin: 8; verticalCenter: parent.verticalCenter }
            from: 0
            to: header.controller.radiusStepCount - 1
            stepSize: 1
            snapMode: Slider.SnapAlways
            value: header.controller.radiusStep
            onMoved: header.controller.setRadiusStep(Math.round(value))
            Accessible.name: qsTrId("leftBehind.distance") + ", " + header.controller.radiusText
            // Reached with Tab; the arrow keys step it as the control does by itself.
            focusPolicy: Qt.StrongFocus

            FocusRing {
                cornerRadius: 8
            }
        }
        Text {
            id: radiusLabel
            objectName: "radiusLabel"
            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            width: 88
            text: header.controller.radiusText
            textFormat: Text.PlainText
            font: Style.medium(header.controller.rowFontSize)
            color: Style.detailsTextColor
            horizontalAlignment: Text.AlignRight
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
        }
    }
    Text {
        x: 32
        width: parent.width - 64
        topPadding: 6
        bottomPadding: 16
        text: qsTrId("leftBehind.distanceFooter")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Style.regular(13)
        color: Style.sectionColor
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    SettingsSectionHeader {
        x: 16
        width: parent.width - 32
        title: header.controller.quietHoursTitle
    }
    Rectangle {
        x: 16
        width: parent.width - 32
        height: quietRows.height
        radius: 10
        color: Style.white

        Column {
            id: quietRows
            width: parent.width

            Item {
                width: parent.width
                height: 48

                Text {
                    anchors { left: parent.left; leftMargin: 16; right: quietSwitch.left }
                    anchors { rightMargin: 8; verticalCenter: parent.verticalCenter }
                    text: qsTrId("leftBehind.quietHours")
                    textFormat: Text.PlainText
                    font: Style.medium(header.controller.rowFontSize)
                    color: Style.mainTextColor
                    elide: Text.ElideRight
                }
                Switch {
                    id: quietSwitch
                    objectName: "quietHoursSwitch"
                    anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                    width: 51
                    height: 31
                    padding: 0
                    checked: header.controller.quietHoursOn
                    onToggled: header.controller.setQuietHoursOn(checked)
                    // Space flips it as the control does by itself; Enter too.
                    Accessible.name: qsTrId("leftBehind.quietHours")
                    focusPolicy: Qt.StrongFocus
                    Keys.onReturnPressed: {
                        toggle()
                        toggled()
                    }
                    Keys.onEnterPressed: {
                        toggle()
                        toggled()
                    }

                    FocusRing {
                        cornerRadius: quietSwitch.height / 2
                    }

                    indicator: Rectangle {
                        implicitWidth: 51
                        implicitHeight: 31
                        radius: height / 2
                        color: quietSwitch.checked ? Style.mainBlue : Style.white
                        border.width: quietSwitch.checked ? 0 : 1.5
                        border.color: Style.mainBlue

                        Rectangle {
                            x: quietSwitch.checked ? parent.width - width - 2 : 2
                            anchors.verticalCenter: parent.verticalCenter
                            width: 27
                            height: 27
                            radius: height / 2
                            color: Style.white
                            border.width: 0.5
                            border.color: Style.separatorTableColor
                        }
                    }
                    contentItem: Item {}
                }
            }
            QuietTimeRow {
                objectName: "quietStartRow"
                width: parent.width
                visible: header.controller.quietHoursOn
                label: qsTrId("leftBehind.from")
                time: header.controller.quietStartText
                earlierName: qsTrId("leftBehind.startEarlier")
                laterName: qsTrId("leftBehind.startLater")
                fontSize: header.controller.rowFontSize
                onStepped: direction => header.controller.stepQuietStart(direction)
            }
            QuietTimeRow {
                objectName: "quietEndRow"
                width: parent.width
                visible: header.controller.quietHoursOn
                label: qsTrId("leftBehind.until")
                time: header.controller.quietEndText
                earlierName: qsTrId("leftBehind.endEarlier")
                laterName: qsTrId("leftBehind.endLater")
                fontSize: header.controller.rowFontSize
                onStepped: direction => header.controller.stepQuietEnd(direction)
            }
        }
    }
    Text {
        x: 32
        width: parent.width - 64
        topPadding: 6
        bottomPadding: 16
        text: qsTrId("leftBehind.quietHoursFooter")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Style.regular(13)
        color: Style.sectionColor
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    SettingsSectionHeader {
        x: 16
        width: parent.width - 32
        title: header.controller.safePlacesTitle
    }
    Rectangle {
        x: 16
        width: parent.width - 32
        height: emptyText.implicitHeight + 32
        visible: !header.controller.hasSafePlaces
        radius: 10
        color: Style.white

        Text {
            id: emptyText
            objectName: "noSafePlaces"
            x: 16
            y: 16
            width: parent.width - 32
            text: qsTrId("leftBehind.noSafePlaces")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Style.regular(16)
            color: Style.detailsTextColor
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
