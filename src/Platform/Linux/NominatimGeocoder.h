#pragma once

#include "Platform/Geocoder.h"

#include <chrono>
#include <deque>

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QUrl>

class QNetworkAccessManager;
class Scheduler;

/// Reverse geocoding by a Nominatim-compatible "reverse" endpoint: the street is the address's
/// road, the city its city, town or village. As public servers ask, requests go out one at a
/// time at most once a second, name the application, and answers are kept by position
/// (rounded to about ten metres) for the life of the geocoder.
class NominatimGeocoder final : public Geocoder
{
public:
    struct Options
    {
        /// The endpoint, such as "https://nominatim.example.org/reverse".
        QUrl address;
        QByteArray userAgent;
        /// Preferred languages of the answers ("en", "de,en").
        QString language;
        std::chrono::milliseconds interval{std::chrono::seconds(1)};
        std::chrono::milliseconds timeout{std::chrono::seconds(15)};
    };

    NominatimGeocoder(QNetworkAccessManager& network, Scheduler& scheduler, Options options);

    void reverseGeocodeLocation(const Location& location, Completion completion) override;

    /// The places in one answer of the service, or why there are none.
    static std::pair<QList<Placemark>, std::optional<QString>> parse(const QByteArray& answer);

private:
    struct Request
    {
        Location location;
        Completion completion;
    };
    using Key = std::pair<qint64, qint64>;
    static Key keyOf(const Location& location);

    /// Answers every waiting request whose answer is already known.
    void answerKnown();
    void sendNext();
    void finish(const Request& request, const QList<Placemark>& placemarks,
                std::optional<QString> error);

    QNetworkAccessManager& m_network;
    Scheduler& m_scheduler;
    Options m_options;
    std::deque<Request> m_queue;
    QHash<Key, Placemark> m_answers;
    bool m_coolingDown = false;
    // Replies in flight and pauses report to the geocoder only while it exists.
    QObject m_context;
};
