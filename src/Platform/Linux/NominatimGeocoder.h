// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "HttpGet.h"
#include "Platform/Geocoder.h"

#include <chrono>
#include <list>
#include <optional>

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QUrl>

class QNetworkAccessManager;
class Scheduler;

/// Reverse geocoding by a Nominatim-compatible "reverse" endpoint: the street is the address's
/// road, the city its city, town or village. As public servers ask, one request is out at a time,
/// at most one a second; every place (rounded to about ten metres) is asked once however many
/// wait for it, and answers are kept for the life of the geocoder. A server that says it is asked
/// too often (429) is left alone for as long as its Retry-After says, or for twice as long each
/// time it says so without one, and then asked again.
class NominatimGeocoder final : public Geocoder
{
public:
    struct Options
    {
        /// The endpoint, such as "https://nominatim.example.org/reverse".
        QUrl address;
        /// Preferred languages of the answers ("en", "de,en").
        QString language;
        std::chrono::milliseconds interval{std::chrono::seconds(1)};
        std::chrono::milliseconds timeout{std::chrono::seconds(15)};
        /// The longest pause after a 429, whatever the server asks.
        std::chrono::milliseconds longestPause{std::chrono::hours(1)};
    };

    NominatimGeocoder(QNetworkAccessManager& network, Scheduler& scheduler, Options options);

    [[nodiscard]] Subscription reverseGeocodeLocation(const Location& location,
                                                      Completion completion) override;

    /// The places in one answer of the service, or why there are none.
    static std::pair<QList<Placemark>, std::optional<QString>> parse(const QByteArray& answer);

    /// Places waiting to be asked, the one in flight left out.
    qsizetype waitingPlaces() const { return qsizetype(m_waiting.size()); }

private:
    using Key = std::pair<qint64, qint64>;
    using Ticket = quint64;
    /// One place to ask, and who waits for it.
    struct Place
    {
        Key key;
        Location location;
        QList<Ticket> askers;
    };
    static std::optional<Key> keyOf(const Location& location);

    void withdraw(Ticket ticket);
    void sendNext();
    void send(Place place);
    /// How long to leave the server alone after this refusal.
    std::chrono::milliseconds pauseAfter(const HttpGet::BadStatus& answer);
    /// Leaves the server alone for `pause`, then asks `place` again, before any other.
    void pauseAndRetry(Place place, std::chrono::milliseconds pause);
    void answer(const Place& place, const QList<Placemark>& placemarks,
                const std::optional<QString>& error);
    void answer(Ticket ticket, const QList<Placemark>& placemarks, std::optional<QString> error);

    QNetworkAccessManager& m_network;
    Scheduler& m_scheduler;
    Options m_options;
    QHash<Ticket, Completion> m_askers;
    Ticket m_nextTicket = 1;
    std::list<Place> m_waiting;
    std::optional<Place> m_inFlight;
    QHash<Key, Placemark> m_answers;
    bool m_coolingDown = false;
    bool m_pausedByServer = false;
    int m_tooManyInARow = 0;
    // Replies in flight and pauses report to the geocoder only while it exists.
    QObject m_context;
};
