// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MapPlatform.h"

#include "AppAddresses.h"
#include "Platform/Linux/HttpTileSource.h"
#include "Platform/Linux/MbTilesTileSource.h"
#include "Platform/Linux/NominatimGeocoder.h"
#include "Platform/Linux/PrivateDiskCache.h"
#include "Platform/Logging.h"
#include "Platform/Simulated/CannedGeocoder.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QStandardPaths>

// Chooses where map tiles and place names come from and bundles both for the map. The two choices
// are independent: a tiles file replaces the web for tiles, and a simulated run replaces only the
// geocoder.
MapPlatform::MapPlatform(QNetworkAccessManager& network, Scheduler& scheduler,
                         const AppAddresses& addresses, const QString& tilesFile, bool simulated)
{
    // The file passed in wins over the one from the addresses.
    const QString file = tilesFile.isEmpty() ? addresses.mapTilesFile : tilesFile;
    if (!file.isEmpty()) {
        auto mbtiles = std::make_unique<MbTilesTileSource>(file);
        // An unreadable file is only logged. It stays the tile source, with no fallback to the
        // web.
        if (!mbtiles->isAvailable()) {
            qCWarning(lcMap, "The map tiles cannot be read: %s", qUtf8Printable(mbtiles->error()));
        }
        m_tiles = std::move(mbtiles);
    } else {
        // Tiles fetched once are drawn from the disk afterwards, as tile servers ask.
        network.setCache(new PrivateDiskCache(
            QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
                .filePath(QStringLiteral("tiles")),
            &network));
        // The network manager owns the cache set above and applies it to other requests sent
        // through it too.
        m_tiles = std::make_unique<HttpTileSource>(network, scheduler,
                                                   HttpTileSource::Options{addresses.mapTiles, 19});
    }

    if (simulated) {
        auto canned = std::make_unique<CannedGeocoder>(scheduler);
        canned->answer = [](const Location&) {
            return std::optional(
                Placemark{QStringLiteral("Simulated Street"), QStringLiteral("Simulated City")});
        };
        m_geocoder = std::move(canned);
    } else {
        // The languages are joined in order of preference, for example de-DE,de.
        m_geocoder = std::make_unique<NominatimGeocoder>(
            network, scheduler,
            NominatimGeocoder::Options{addresses.geocoder,
                                       QLocale().uiLanguages().join(QLatin1Char(','))});
    }
    // Must come last: it refers to the objects the two members own, so replacing either later
    // would leave it dangling.
    m_services =
        std::make_unique<MapServices>(MapServices{*m_geocoder, m_tiles.get(), addresses.mapShare});
}

MapPlatform::~MapPlatform() = default;
