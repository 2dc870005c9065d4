// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Wendlebrook

// A tab's root screen that shows its title only.
Rectangle {
    id: screen

    required property TabPlaceholderViewController controller
    required property Navigation navigation

    color: Style.backgroundColor

    Text {
        x: 16
        y: 16
        text: screen.controller.title
        textFormat: Text.PlainText
        font: Style.semibold(32)
        color: Style.mainTextColor
    }
}
