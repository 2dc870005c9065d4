// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QFont>
#include <QString>

/// The application's typeface in four weights, asked for by font name ("Gilroy-Semibold",
/// "Gilroy-Medium", "Gilroy-Regular", "Gilroy-Light") and size in points (1 point = 1
/// device-independent pixel). The font files are bundled and made known on first use.
namespace Fonts {

/// None when the name is unknown or its file could not be loaded.
std::optional<QFont> font(const QString& name, qreal size);

} // namespace Fonts
