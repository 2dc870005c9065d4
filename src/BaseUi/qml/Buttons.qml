// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Wendlebrook

// The shared button; its style decides its whole look. Its users attach their actions.
AbstractButton {
    id: button

    property int buttonStyle: ButtonStyle.Filled
    property real cornerRadius: 8
    // How far the focus ring stands beyond the button; negative draws it inside.
    property real focusRingOutset: Style.focusRingWidth + 1
    readonly property buttonLook look: Style.buttonLook(buttonStyle)

    text: look.title
    implicitWidth: look.size.width > 0 ? look.size.width : contentItem.implicitWidth
    implicitHeight: look.size.height > 0 ? look.size.height : contentItem.implicitHeight
    font: look.font

    // Image buttons too: their style's title names them.
    Accessible.name: text
    // Reached with Tab; Space presses it as the control does by itself, Enter too.
    focusPolicy: Qt.StrongFocus
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    FocusRing {
        outset: button.focusRingOutset
        cornerRadius: button.cornerRadius
    }

    background: Rectangle {
        visible: button.look.backgroundColor.valid
        color: visible ? button.look.backgroundColor : "transparent"
        radius: button.cornerRadius
    }

    // The title, or the image in its place. A control's content item is made late and may hold
    // no ids, so the image sits inside the title's item rather than beside it.
    contentItem: Text {
        text: button.look.hasImage ? "" : button.text
        textFormat: Text.PlainText
        font: button.font
        // A disabled title looks as a pressed one does.
        color: button.down || !button.enabled ? button.look.pressedTitleColor
                                              : button.look.titleColor
        horizontalAlignment: button.look.titleAlignedRight ? Text.AlignRight : Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter

        Image {
            anchors.centerIn: parent
            visible: button.look.hasImage
            source: button.look.imageFor(button.checked)
            sourceSize.width: Math.min(button.look.size.width, button.look.size.height)
            sourceSize.height: Math.min(button.look.size.width, button.look.size.height)
            fillMode: Image.PreserveAspectFit
            // The back chevron points back: to the right in a right-to-left layout.
            mirror: button.buttonStyle === ButtonStyle.Back && LayoutMirroring.enabled
            // Small and cheap to draw again; the shared cache would hold it past its item.
            cache: false
        }
    }
}
