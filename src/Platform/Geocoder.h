// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Models/Location.h"
#include "Platform/Subscription.h"

#include <functional>
#include <optional>

#include <QList>
#include <QString>

/// A place that reverse geocoding found; each part is absent when the service knows none.
struct Placemark
{
    /// The street.
    std::optional<QString> thoroughfare;
    /// The city, town or village.
    std::optional<QString> locality;

    friend bool operator==(const Placemark&, const Placemark&) = default;
};

/// Turns positions into places. Several requests may be outstanding; their answers arrive on
/// the main thread, later, in any order.
class Geocoder
{
public:
    /// The places found, best first, or an error (and no places).
    using Completion =
        std::function<void(const QList<Placemark>& placemarks, std::optional<QString> error)>;

    virtual ~Geocoder() = default;
    /// `completion` runs while the returned handle is kept; dropping it withdraws the request.
    [[nodiscard]] virtual Subscription reverseGeocodeLocation(const Location& location,
                                                              Completion completion) = 0;
};
