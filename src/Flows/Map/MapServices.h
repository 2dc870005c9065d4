// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>

class Geocoder;
class TileSource;

/// What the map and its information card are made with, besides the shared services.
struct MapServices
{
    Geocoder& geocoder;
    /// None: the map is drawn without tiles.
    TileSource* tiles = nullptr;
    /// The web map service that shared locations link to, scheme included.
    QUrl mapShareAddress;
};
