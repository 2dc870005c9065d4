import QtQuick
import QtQuick.Layouts
import Wendlebrook

// The tab bar: the selected tab's stack above a bar of four items.
Item {
    id: screen

    property AppTabBarController controller
    property Navigation navigation

    StackLayout {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: tabBar.top }
        currentIndex: screen.controller.selectedIndex

        Repeater {
            model: screen.controller.stacks
            delegate: NavigationStackView {
                required property NavigationStack modelData
                stack: modelData
                navigation: screen.navigation
            }
        }
    }

    Rectangle {
        id: tabBar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: screen.controller.tabBarHidden ? 0 : 58
        visible: !screen.controller.tabBarHidden
        color: Style.color(screen.controller.barTintColorName)

        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 1
            color: Style.color("backgroundColor")
        }

        Row {
            anchors.fill: parent
            Repeater {
                model: screen.controller.itemTitles.length
                delegate: Item {
                    id: item
                    required property int index
                    readonly property bool selected: screen.controller.selectedIndex === index
                    readonly property color tint: selected
                        ? Style.color(screen.controller.tintColorName) : Style.color("grey")

                    width: tabBar.width / screen.controller.itemTitles.length
                    height: tabBar.height

                    Image {
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
                        anchors.topMargin: 8
                        width: 26
                        height: 26
                        sourceSize: Qt.size(26, 26)
                        // Small and cheap to draw again; the shared cache would keep every tint.
                        cache: false
                        source: Style.tintedImage(screen.controller.itemImages[item.index], item.tint)
                    }
                    Text {
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                        anchors.bottomMargin: 6
                        text: screen.controller.itemTitles[item.index]
                        textFormat: Text.PlainText
                        font: Style.font("Gilroy-Medium", 11)
                        color: item.tint
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: screen.controller.selectTab(item.index)
                    }
                }
            }
        }
    }
}
