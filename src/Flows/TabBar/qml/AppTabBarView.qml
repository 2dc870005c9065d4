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
            model: screen.controller.items
            // The stack comes from the item's role.
            delegate: NavigationStackView {
                navigation: screen.navigation
            }
        }
    }

    Rectangle {
        id: tabBar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: screen.controller.tabBarHidden ? 0 : 58
        visible: !screen.controller.tabBarHidden
        color: screen.controller.barTintColor

        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 1
            color: Style.backgroundColor
        }

        Row {
            anchors.fill: parent
            Repeater {
                id: items
                model: screen.controller.items
                delegate: Item {
                    id: item
                    required property int index
                    required property string title
                    required property url image
                    required property url selectedImage
                    readonly property bool selected: screen.controller.selectedIndex === index

                    width: tabBar.width / items.count
                    height: tabBar.height

                    Image {
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
                        anchors.topMargin: 8
                        width: 26
                        height: 26
                        sourceSize.width: 26
                        sourceSize.height: 26
                        // Small and cheap to draw again; the shared cache would keep every tint.
                        cache: false
                        source: item.selected ? item.selectedImage : item.image
                    }
                    Text {
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                        anchors.bottomMargin: 6
                        text: item.title
                        textFormat: Text.PlainText
                        font: Style.medium(11)
                        color: item.selected ? screen.controller.tintColor
                                             : screen.controller.unselectedItemTintColor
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
