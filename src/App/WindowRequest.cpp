// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowRequest.h"

#include <QLatin1String>

// Turns a window request into one line of text and back; encode ends it with the newline a reader
// waits for, and decode accepts just the two forms.
QByteArray WindowRequest::encode() const
{
    if (mapDevice) {
        return "map " + mapDevice->toByteArray(QUuid::WithoutBraces) + '\n';
    }
    return "show\n";
}

std::optional<WindowRequest> WindowRequest::decode(const QByteArray& line)
{
    // One more than the limit, for the newline: 65 bytes pass, 66 do not.
    if (line.size() > longestLine + 1) {
        return std::nullopt;
    }
    const QByteArray text = line.trimmed();
    if (text == "show") {
        return WindowRequest{};
    }
    if (text.startsWith("map ")) {
        const QUuid device = QUuid::fromString(QLatin1String(text.mid(4)));
        // Malformed text parses to a null identifier, so a null one is refused too.
        if (!device.isNull()) {
            return WindowRequest{device};
        }
    }
    return std::nullopt;
}
