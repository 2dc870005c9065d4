// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QSizeF>

/// How the application's portrait window of 390 x 844 points sits on a screen: it fills a
/// phone's screen; elsewhere it keeps its shape, shrunk as a whole where the screen is too
/// small, so that nothing is cut off.
struct WindowFit
{
    static constexpr QSizeF designSize{390, 844};

    /// The fit for a screen whose free area (without panels) is `available`, in
    /// device-independent pixels.
    static WindowFit forScreen(QSizeF available);

    /// Size of the window to ask for.
    QSize windowSize;
    /// Full screen, the content laid out at the screen's own size.
    bool fillsScreen = false;
    /// Size at which the content is laid out: the screen's on a phone, else the design's.
    QSizeF contentSize;

    bool operator==(const WindowFit&) const = default;
};
