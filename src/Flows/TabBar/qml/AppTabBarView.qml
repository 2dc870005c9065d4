// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Wendlebrook

// The tab bar: the selected tab's stack above a bar of four items.
Item {
    id: screen

    required property AppTabBarController controller
    required property Navigation navigation

    // The bar hides and comes back with the push or pop that brought a screen wanting it so,
    // animated as that change is.
    function showTabBar(animated) {
        barMotion.enabled = animated && screen.navigation.animationsEnabled
        tabBarArea.shown = !screen.controller.tabBarHidden
    }

    Component.onCompleted: showTabBar(false)

    StackLayout {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: tabBarArea.top }
        currentIndex: screen.controller.selectedIndex

        Repeater {
            model: screen.controller.items
            // The stack comes from the item's role.
            delegate: NavigationStackView {
                navigation: screen.navigation
            }
        }
    }

    Connections {
        target: screen.controller
        function onTabBarHiddenChanged(animated) {
            screen.showTabBar(animated)
        }
    }

    // The bar slides down out of this area as it closes.
    Item {
        id: tabBarArea
        objectName: "tabBar"

        // Set only by showTabBar().
        property bool shown: false

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: shown ? tabBar.height : 0
        visible: height > 0
        clip: true

        Behavior on height {
            id: barMotion
            enabled: false
            NumberAnimation { duration: 250; easing.type: Easing.OutCubic }
        }

        Rectangle {
            id: tabBar
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 58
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

                        objectName: "tabItem" + index
                        width: tabBar.width / items.count
                        height: tabBar.height

                        Accessible.role: Accessible.PageTab
                        Accessible.name: item.title
                        Accessible.focusable: true
                        Accessible.selectable: true
                        Accessible.selected: item.selected
                        Accessible.onPressAction: screen.controller.selectTab(item.index)
                        activeFocusOnTab: true
                        Keys.onReturnPressed: screen.controller.selectTab(item.index)
                        Keys.onEnterPressed: screen.controller.selectTab(item.index)
                        Keys.onSpacePressed: screen.controller.selectTab(item.index)

                        // The bar clips its area as it slides: the ring stays inside the item.
                        FocusRing {
                            outset: -2
                        }

                        Image {
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.top: parent.top
                            anchors.topMargin: 8
                            width: 26
                            height: 26
                            sourceSize.width: 26
                            sourceSize.height: 26
                            // Small and cheap to draw again; the shared cache would keep
                            // every tint.
                            cache: false
                            source: item.selected ? item.selectedImage : item.image
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.bottom: parent.bottom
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
}
