// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFit.h"

#include <algorithm>
#include <cmath>

#include <QtMath>

namespace {

// Narrower than this and upright: a phone's screen.
constexpr qreal phoneWidthLimit = 600;
// Room for the title bar that a desktop's window manager adds.
constexpr qreal decorationAllowance = 40;

} // namespace

WindowFit WindowFit::forScreen(QSizeF available)
{
    if (available.width() < phoneWidthLimit && available.height() > available.width()) {
        return {available.toSize(), true, available};
    }
    const qreal scale =
        std::min({1.0, available.width() / designSize.width(),
                  (available.height() - decorationAllowance) / designSize.height()});
    return {QSize(qRound(designSize.width() * scale), qRound(designSize.height() * scale)), false,
            designSize};
}
