pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Wendlebrook

// The left-behind alerts: the alert distance on a slider of steps, the quiet hours with their
// switch and times, and the safe places, each with rename and remove. The controller decides
// and saves; this only draws and forwards.
Rectangle {
    id: screen

    required property LeftBehindAlertsViewController controller
    required property Navigation navigation

    color: Style.backgroundColor

    SettingsPageTitle {
        id: titleLabel
        objectName: "pageTitle"
        text: screen.controller.titleText
        font: Style.semibold(screen.controller.titleFontSize)
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    ListView {
        id: placesList
        objectName: "leftBehindList"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        anchors { top: titleLabel.bottom; topMargin: 8 }
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: screen.controller.safePlaces

        header: Column {
            width: placesList.width

            SettingsSectionHeader {
                x: 16
                width: parent.width - 32
                title: screen.controller.distanceTitle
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
                    to: screen.controller.radiusStepCount - 1
                    stepSize: 1
                    snapMode: Slider.SnapAlways
                    value: screen.controller.radiusStep
                    onMoved: screen.controller.setRadiusStep(Math.round(value))
                    Accessible.name: qsTrId("leftBehind.distance") + ", " + screen.controller.radiusText
                }
                Text {
                    id: radiusLabel
                    objectName: "radiusLabel"
                    anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                    width: 88
                    text: screen.controller.radiusText
                    textFormat: Text.PlainText
                    font: Style.medium(screen.controller.rowFontSize)
                    color: Style.detailsTextColor
                    horizontalAlignment: Text.AlignRight
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 12
                }
            }
            SectionFooter {
                text: qsTrId("leftBehind.distanceFooter")
            }

            SettingsSectionHeader {
                x: 16
                width: parent.width - 32
                title: screen.controller.quietHoursTitle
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
                            font: Style.medium(screen.controller.rowFontSize)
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
                            checked: screen.controller.quietHoursOn
                            onToggled: screen.controller.setQuietHoursOn(checked)
                            Accessible.name: qsTrId("leftBehind.quietHours")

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
                        visible: screen.controller.quietHoursOn
                        label: qsTrId("leftBehind.from")
                        time: screen.controller.quietStartText
                        earlierName: qsTrId("leftBehind.startEarlier")
                        laterName: qsTrId("leftBehind.startLater")
                        fontSize: screen.controller.rowFontSize
                        onStepped: direction => screen.controller.stepQuietStart(direction)
                    }
                    QuietTimeRow {
                        objectName: "quietEndRow"
                        width: parent.width
                        visible: screen.controller.quietHoursOn
                        label: qsTrId("leftBehind.until")
                        time: screen.controller.quietEndText
                        earlierName: qsTrId("leftBehind.endEarlier")
                        laterName: qsTrId("leftBehind.endLater")
                        fontSize: screen.controller.rowFontSize
                        onStepped: direction => screen.controller.stepQuietEnd(direction)
                    }
                }
            }
            SectionFooter {
                text: qsTrId("leftBehind.quietHoursFooter")
            }

            SettingsSectionHeader {
                x: 16
                width: parent.width - 32
                title: screen.controller.safePlacesTitle
            }
            Rectangle {
                x: 16
                width: parent.width - 32
                height: emptyText.implicitHeight + 32
                visible: !screen.controller.hasSafePlaces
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

        delegate: SafePlaceRow {
            fontSize: screen.controller.rowFontSize
            renameImage: screen.controller.renameImage
            removeImage: screen.controller.removeImage
            onRenameTapped: row => screen.controller.renameRow(row)
            onRemoveTapped: row => screen.controller.removeRow(row)
        }

        footer: Item {
            width: placesList.width
            height: 24
        }
    }

    LeftEdgeSwipe {
        onSwiped: screen.controller.swipeBack()
    }

    SafePlaceRenameDialog {
        anchors.fill: parent
        controller: screen.controller
    }

    component SectionFooter: Text {
        x: 32
        width: parent ? parent.width - 64 : 0
        topPadding: 6
        bottomPadding: 16
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Style.regular(13)
        color: Style.sectionColor
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
