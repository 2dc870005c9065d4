// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HttpTileSource.h"

#include "HttpGet.h"
#include "TileImage.h"

#include <QUrl>

namespace {

// After this many failures with no success between them the server counts as unreachable.
constexpr int failuresUntilUnavailable = 4;

} // namespace

// `network` and `scheduler` are kept as references and must outlive the source.
HttpTileSource::HttpTileSource(QNetworkAccessManager& network, Scheduler& scheduler,
                               Options options, QObject* parent)
    : TileSource(parent)
    , m_network(network)
    , m_scheduler(scheduler)
    , m_options(std::move(options))
{}

QUrl HttpTileSource::tileAddress(int zoom, int x, int y) const
{
    QString address = m_options.addressTemplate;
    // With a path of /{z}/{x}/{y}.png, zoom 3, x 4 and y 5 give /3/4/5.png.
    address.replace(QLatin1String("{z}"), QString::number(zoom))
        .replace(QLatin1String("{x}"), QString::number(x))
        .replace(QLatin1String("{y}"), QString::number(y));
    const QUrl url(address, QUrl::StrictMode);
    return HttpGet::isHttp(url) ? url : QUrl();
}

bool HttpTileSource::isAvailable() const
{
    // Tile 0/0/0 merely tests whether the template makes a usable address. Three failures in a row
    // still count as available, the fourth does not.
    return tileAddress(0, 0, 0).isValid() && m_failuresInARow < failuresUntilUnavailable;
}

void HttpTileSource::requestTile(int zoom, int x, int y)
{
    const QUrl address = tileAddress(zoom, x, y);
    if (!address.isValid()) {
        // Emitted before `requestTile` returns, and not counted as a failure of the server.
        emit tileFailed(zoom, x, y);
        return;
    }
    HttpGet::Options options;
    options.maximumSize = TileImage::maximumBytes;
    options.accept = "image/png,image/*";
    options.preferCache = true;
    HttpGet::get(m_network, m_scheduler, address, options, this,
                 [this, zoom, x, y](HttpGet::Result result) {
                     QImage image;
                     if (const auto* body = std::get_if<QByteArray>(&result)) {
                         image = TileImage::decode(*body);
                     }
                     // The image is null both when the request failed and when the body could not
                     // be decoded, so either one counts against the server.
                     if (image.isNull()) {
                         setFailuresInARow(m_failuresInARow + 1);
                         emit tileFailed(zoom, x, y);
                     } else {
                         // One good tile clears the count. `requestTile` does not check
                         // `isAvailable`, so requests made while unavailable can bring the source
                         // back.
                         setFailuresInARow(0);
                         emit tileLoaded(zoom, x, y, image);
                     }
                 });
}

void HttpTileSource::setFailuresInARow(int failures)
{
    // Read before the count changes, so the signal marks only a real switch: 3 to 4 and 5 to 0
    // emit it, 4 to 5 does not.
    const bool wasAvailable = isAvailable();
    m_failuresInARow = failures;
    if (isAvailable() != wasAvailable) {
        emit availableChanged();
    }
}
