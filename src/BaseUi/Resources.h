// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QString>
#include <QUrl>

/// The application's resources by name: images ("TabBar/map", "BluetoothIcons/pods"), vector
/// animations ("loadingAnimation") and sounds ("findSound"). A name with no resource gives none.
namespace Resources {

/// Resource path of the image (":/images/TabBar/map.svg").
std::optional<QString> imagePath(const QString& name);
std::optional<QUrl> image(const QString& name);
std::optional<QUrl> animation(const QString& name);
/// A sound file by name and type ("findSound", "mp3").
std::optional<QUrl> sound(const QString& name, const QString& type);

} // namespace Resources
