// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QByteArray>
#include <QUuid>

/// What a later start asks the running window for, one short line on the window's socket: to
/// come forward ("show"), on the map of a device ("map" and its identifier).
struct WindowRequest
{
    std::optional<QUuid> mapDevice;

    /// The longest line a request takes.
    static constexpr qsizetype longestLine = 64;

    QByteArray encode() const;
    /// None for a line that is no request: whatever comes in on the socket is read as hostile.
    static std::optional<WindowRequest> decode(const QByteArray& line);
};
