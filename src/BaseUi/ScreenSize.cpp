// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenSize.h"

#include "WindowFit.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// Works out one size for both functions in a static that is set on the first call. If there is no
// primary screen at that moment, the design size is kept for good, even if a screen turns up
// later.
QSizeF contentSize()
{
    static const QSizeF size = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? WindowFit::forScreen(screen->availableGeometry().size()).contentSize
                      : WindowFit::designSize;
    }();
    return size;
}

} // namespace

namespace ScreenSize {

qreal height()
{
    return contentSize().height();
}

qreal width()
{
    return contentSize().width();
}

} // namespace ScreenSize
