#pragma once

#include <optional>

#include <QString>
#include <QUrl>

/// The application's resources by name: images ("TabBar/map", "BluetoothIcons/pods") and vector
/// animations ("loadingAnimation"). A name with no resource gives none.
namespace Resources {

/// Resource path of the image (":/images/TabBar/map.svg").
std::optional<QString> imagePath(const QString& name);
std::optional<QUrl> image(const QString& name);
std::optional<QUrl> animation(const QString& name);

} // namespace Resources
