import QtQuick
import Wendlebrook

// The Settings tab: an inset grouped list of three sections under their upper-case titles.
// Not a bound component: Qt 6.4's lists cannot make section headers inside one.
Rectangle {
    id: screen

    required property SettingsViewController controller
    required property Navigation navigation

    color: Style.backgroundColor

    ListView {
        id: tableView
        objectName: "settingsList"
        anchors { fill: parent; topMargin: 24 }
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: screen.controller.sections

        section.property: "sectionTitle"
        section.criteria: ViewSection.FullString
        section.delegate: SettingsSectionHeader {}

        delegate: SettingsTableViewCell {
            titleFontSize: screen.controller.titleFontSize
            subtitleFontSize: screen.controller.subtitleFontSize
            onTapped: row => screen.controller.selectRow(row)
        }
    }

    Connections {
        target: screen.controller
        function onScrollToTop() {
            tableView.positionViewAtBeginning()
        }
    }
}
