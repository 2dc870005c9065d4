// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Resources.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Names are paths inside one folder of the resources; ".." or a leading "/" would leave it.
std::optional<QString> resourcePath(const QString& folder, const QString& name,
                                    const QString& suffix)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1String(".."))) {
        return std::nullopt;
    }
    const QString path = QStringLiteral(":/%1/%2.%3").arg(folder, name, suffix);
    return QFileInfo(path).isFile() ? std::optional<QString>(path) : std::nullopt;
}

std::optional<QUrl> qrcUrl(const std::optional<QString>& path)
{
    if (!path) {
        return std::nullopt;
    }
    return QUrl(QStringLiteral("qrc") + *path);
}

} // namespace

namespace Resources {

std::optional<QString> imagePath(const QString& name)
{
    return resourcePath(QStringLiteral("images"), name, QStringLiteral("svg"));
}

std::optional<QUrl> image(const QString& name)
{
    return qrcUrl(imagePath(name));
}

std::optional<QUrl> animation(const QString& name)
{
    return qrcUrl(resourcePath(QStringLiteral("animations"), name, QStringLiteral("json")));
}

std::optional<QUrl> sound(const QString& name, const QString& type)
{
    // A type is a bare extension; anything more would name another path.
    static const QRegularExpression extension(QStringLiteral("^[A-Za-z0-9]+$"));
    if (!extension.match(type).hasMatch()) {
        return std::nullopt;
    }
    return qrcUrl(resourcePath(QStringLiteral("sounds"), name, type));
}

} // namespace Resources
