// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QColor>
#include <QString>

/// The application's colours, looked up by name. Names are exact: the accent colour is
/// " mainBlue", with its leading blank.
namespace NamedColors {

std::optional<QColor> color(const QString& name);

} // namespace NamedColors
