// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Flows/Map/MapServices.h"

#include <memory>

#include <QString>

struct AppAddresses;
class QNetworkAccessManager;
class Scheduler;

/// The map's tiles and geocoder for this process: tiles from an MBTiles file when one
/// is given (on the command line, else in the settings), else from the web tile server, kept in
/// a disk cache; the web geocoder, or canned places on a simulated world.
class MapPlatform
{
public:
    MapPlatform(QNetworkAccessManager& network, Scheduler& scheduler, const AppAddresses& addresses,
                const QString& tilesFile, bool simulated);
    ~MapPlatform();
    MapPlatform(const MapPlatform&) = delete;
    MapPlatform& operator=(const MapPlatform&) = delete;

    MapServices& services() { return *m_services; }

private:
    std::unique_ptr<TileSource> m_tiles;
    std::unique_ptr<Geocoder> m_geocoder;
    std::unique_ptr<MapServices> m_services;
};
