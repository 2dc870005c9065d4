// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

/// The height and width of the application's screen in points, read once on first use and kept
/// for the life of the process: a phone's own screen, elsewhere the 390 x 844 design window.
namespace ScreenSize {

qreal height();
qreal width();

} // namespace ScreenSize
