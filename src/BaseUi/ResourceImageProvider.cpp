// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResourceImageProvider.h"

#include "Resources.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QUrlQuery>

// Builds image URLs in tintedUrl and takes their ids apart again in requestImage. Both look the
// name up through Resources, so an unknown name gives no URL, or a null image. The SVG is drawn on
// a transparent image first and tinted afterwards, which lets one file serve for every colour.
ResourceImageProvider::ResourceImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{}

std::optional<QUrl> ResourceImageProvider::tintedUrl(const QString& name, const QColor& tint)
{
    if (!Resources::imagePath(name)) {
        return std::nullopt;
    }
    QUrl url;
    url.setScheme(QStringLiteral("image"));
    url.setHost(QString::fromLatin1(providerId));
    url.setPath(QLatin1Char('/') + name);
    if (tint.isValid()) {
        // The "#" is cut off because it would start a URL fragment: "#1a2b3c" travels as "1a2b3c",
        // and requestImage puts the sign back. Alpha is not carried.
        url.setQuery(QStringLiteral("tint=") + tint.name(QColor::HexRgb).mid(1));
    }
    return url;
}

QImage ResourceImageProvider::requestImage(const QString& id, QSize* size,
                                           const QSize& requestedSize)
{
    const qsizetype queryStart = id.indexOf(QLatin1Char('?'));
    // Without a "?" the position is -1, for which left() returns the whole id.
    const QString name = id.left(queryStart);
    const QUrlQuery query(queryStart < 0 ? QString() : id.mid(queryStart + 1));
    const std::optional<QString> path = Resources::imagePath(name);
    if (!path) {
        return {};
    }
    QSvgRenderer renderer(*path);
    QSize target = renderer.defaultSize();
    // A size with only one positive side counts as none, and the SVG's own size is used.
    if (requestedSize.width() > 0 && requestedSize.height() > 0) {
        target = requestedSize;
    }
    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    // With no tint in the query this is a bare "#", which is not a valid colour, so the image
    // keeps its own colours.
    const QColor tint(QLatin1Char('#') + query.queryItemValue(QStringLiteral("tint")));
    if (tint.isValid()) {
        // SourceIn keeps the alpha already drawn and replaces only the colour, so the fill does
        // not cover the transparent parts.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), tint);
    }
    painter.end();
    if (size) {
        *size = target;
    }
    return image;
}
