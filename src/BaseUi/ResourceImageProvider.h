// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QColor>
#include <QQuickImageProvider>
#include <QUrl>

/// Draws the named images at the size asked for, optionally tinted: "image://resources/<name>"
/// and "image://resources/<name>?tint=RRGGBB".
class ResourceImageProvider final : public QQuickImageProvider
{
public:
    static constexpr auto providerId = "resources";

    ResourceImageProvider();

    /// None when there is no image of that name.
    static std::optional<QUrl> tintedUrl(const QString& name, const QColor& tint);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
