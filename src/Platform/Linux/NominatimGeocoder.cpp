// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "NominatimGeocoder.h"

#include "HttpGet.h"
#include "Platform/Scheduler.h"
#include "RetryAfter.h"

#include <algorithm>
#include <cmath>

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QPointer>
#include <QUrlQuery>

namespace {

using std::chrono::milliseconds;

// Four decimals of a degree: about eleven metres.
constexpr double keyScale = 1e4;
// "Too many requests".
constexpr int tooManyRequests = 429;

// A missing key and a value that is not a string both give nullopt, so callers needn't tell them
// apart.
std::optional<QString> text(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

// The shortest digits that read back as the same double, with a point as decimal separator
// whatever the user's locale.
QString coordinate(double degrees)
{
    return QString::number(degrees, 'g', QLocale::FloatingPointShortest);
}

} // namespace

NominatimGeocoder::NominatimGeocoder(QNetworkAccessManager& network, Scheduler& scheduler,
                                     Options options)
    : m_network(network)
    , m_scheduler(scheduler)
    , m_options(std::move(options))
{}

std::optional<NominatimGeocoder::Key> NominatimGeocoder::keyOf(const Location& location)
{
    // Written as negated "within range" tests so that NaN, which fails every comparison, is
    // refused too and never reaches llround.
    if (!(std::abs(location.latitude) <= 90) || !(std::abs(location.longitude) <= 180)) {
        return std::nullopt;
    }
    return Key{std::llround(location.latitude * keyScale),
               std::llround(location.longitude * keyScale)};
}

// Registers the asker under a fresh ticket, then takes the first route that fits: refuse a bad
// position, answer from m_answers, join the place in flight, join a waiting one, or queue a new
// one. On every route the completion runs later from the scheduler, never inside this call.
Subscription NominatimGeocoder::reverseGeocodeLocation(const Location& location,
                                                       Completion completion)
{
    const Ticket ticket = m_nextTicket++;
    m_askers.insert(ticket, std::move(completion));
    // The handle may outlive the geocoder, so the guard on m_context is tested before `this` is
    // used.
    Subscription handle([self = QPointer<QObject>(&m_context), this, ticket] {
        if (self) {
            withdraw(ticket);
        }
    });
    const std::optional<Key> key = keyOf(location);
    if (!key) {
        answer(ticket, {}, QStringLiteral("The position is not on the globe."));
        return handle;
    }
    if (const auto known = m_answers.constFind(*key); known != m_answers.cend()) {
        // Known answers cost the server nothing and go out at once.
        answer(ticket, {*known}, std::nullopt);
        return handle;
    }
    if (m_inFlight && m_inFlight->key == *key) {
        m_inFlight->askers.append(ticket);
        return handle;
    }
    const auto waiting = std::find_if(m_waiting.begin(), m_waiting.end(),
                                      [&key](const Place& place) { return place.key == *key; });
    if (waiting != m_waiting.end()) {
        // The request will carry the coordinates of whoever queued the place first; later askers
        // differ from them only below the rounding.
        waiting->askers.append(ticket);
    } else {
        m_waiting.push_back({*key, location, {ticket}});
        sendNext();
    }
    return handle;
}

// Gives either one placemark or an error, never both. An address without a road or a locality
// still counts as a success, with those fields unset.
std::pair<QList<Placemark>, std::optional<QString>>
NominatimGeocoder::parse(const QByteArray& answer)
{
    const QJsonDocument document = QJsonDocument::fromJson(answer);
    if (!document.isObject()) {
        return {{}, QStringLiteral("The geocoder's answer is not a JSON object.")};
    }
    const QJsonObject object = document.object();
    if (const std::optional<QString> error = text(object, "error")) {
        return {{}, *error};
    }
    const QJsonValue address = object.value(QLatin1String("address"));
    if (!address.isObject()) {
        return {{}, QStringLiteral("The geocoder's answer holds no address.")};
    }
    const QJsonObject parts = address.toObject();
    Placemark place;
    place.thoroughfare = text(parts, "road");
    // The first key present wins, so an address with both a city and a village yields the city.
    for (const char* key : {"city", "town", "village"}) {
        if ((place.locality = text(parts, key))) {
            break;
        }
    }
    return {{place}, std::nullopt};
}

void NominatimGeocoder::withdraw(Ticket ticket)
{
    // This also silences an answer already posted, because its call looks the ticket up again and
    // finds nothing.
    m_askers.remove(ticket);
    // A place nobody waits for any more is not asked; the one in flight is answered and kept.
    std::erase_if(m_waiting, [ticket](Place& place) {
        place.askers.removeAll(ticket);
        return place.askers.isEmpty();
    });
    if (m_inFlight) {
        m_inFlight->askers.removeAll(ticket);
    }
}

// Starts at most one request. It is called again whenever something that may have held it back
// ends: a reply, the interval or a pause. Whichever ends last lets the next place through.
void NominatimGeocoder::sendNext()
{
    if (m_inFlight || m_coolingDown || m_pausedByServer || m_waiting.empty()) {
        return;
    }
    Place place = std::move(m_waiting.front());
    m_waiting.pop_front();
    send(std::move(place));
}

void NominatimGeocoder::send(Place place)
{
    if (!HttpGet::isHttp(m_options.address)) {
        // Nothing is in flight and no interval starts on this path, so the next waiting place can
        // follow at once.
        answer(place, {}, QStringLiteral("No geocoder address is set."));
        return sendNext();
    }

    QUrl address = m_options.address;
    // Starts from the configured address's own query, so parameters already in it are kept.
    QUrlQuery query(address);
    query.addQueryItem(QStringLiteral("format"), QStringLiteral("jsonv2"));
    query.addQueryItem(QStringLiteral("lat"), coordinate(place.location.latitude));
    query.addQueryItem(QStringLiteral("lon"), coordinate(place.location.longitude));
    query.addQueryItem(QStringLiteral("zoom"), QStringLiteral("18"));
    query.addQueryItem(QStringLiteral("addressdetails"), QStringLiteral("1"));
    if (!m_options.language.isEmpty()) {
        query.addQueryItem(QStringLiteral("accept-language"), m_options.language);
    }
    address.setQuery(query);

    HttpGet::Options options;
    options.timeout = m_options.timeout;
    options.accept = "application/json";
    // Must be set before the request starts, since the reply handler takes the place back from
    // here. The coordinates were read above, before this move.
    m_inFlight = std::move(place);
    HttpGet::get(m_network, m_scheduler, address, options, &m_context,
                 [this](HttpGet::Result result) {
                     Place asked = std::move(*m_inFlight);
                     m_inFlight.reset();
                     const auto* failure = std::get_if<HttpGet::Failure>(&result);
                     const auto* bad = failure ? std::get_if<HttpGet::BadStatus>(failure) : nullptr;
                     // A refusal is not passed on to the askers: their place goes back to the
                     // queue. Other failures are final for them.
                     if (bad && bad->status == tooManyRequests) {
                         return pauseAndRetry(std::move(asked), pauseAfter(*bad));
                     }
                     m_tooManyInARow = 0;
                     if (failure) {
                         answer(asked, {}, QStringLiteral("The geocoder could not be reached."));
                     } else {
                         const auto [places, error] = parse(std::get<QByteArray>(result));
                         // Only successes are kept, so a place that failed is asked again at the
                         // next request.
                         if (!places.isEmpty()) {
                             m_answers.insert(asked.key, places.constFirst());
                         }
                         answer(asked, places, error);
                     }
                     sendNext();
                 });

    // The interval runs from sending, not from the reply. With one second, a reply after 300 ms
    // leaves 700 ms to wait; one after three seconds lets the next place go immediately.
    m_coolingDown = true;
    m_scheduler.postAfter(m_options.interval, [self = QPointer<QObject>(&m_context), this] {
        if (self) {
            m_coolingDown = false;
            sendNext();
        }
    });
}

milliseconds NominatimGeocoder::pauseAfter(const HttpGet::BadStatus& answer)
{
    // Counted even when the server names a pause, so such refusals also lengthen a later pause
    // without one.
    ++m_tooManyInARow;
    if (const std::optional<std::chrono::seconds> asked =
            RetryAfter::parse(answer.retryAfter, QDateTime::currentDateTimeUtc())) {
        return std::min<milliseconds>(*asked, m_options.longestPause);
    }
    // Without a word from the server: twice as long at each refusal in a row.
    const milliseconds first = std::max<milliseconds>(m_options.interval, std::chrono::seconds(1));
    // With a one-second interval the pauses are 2, 4, 8 seconds and so on; the twelfth, 4096
    // seconds, is cut to the default longest pause of an hour. The bound of 24 keeps the shift
    // from overflowing.
    const int doublings = std::min(m_tooManyInARow, 24);
    return std::min<milliseconds>(first * (qint64(1) << doublings), m_options.longestPause);
}

void NominatimGeocoder::pauseAndRetry(Place place, milliseconds pause)
{
    // A place whose askers have all withdrawn is dropped, but the pause still holds for the
    // others. Back in the queue, the place can gain or lose askers meanwhile.
    if (!place.askers.isEmpty()) {
        m_waiting.push_front(std::move(place));
    }
    m_pausedByServer = true;
    m_scheduler.postAfter(pause, [self = QPointer<QObject>(&m_context), this] {
        if (self) {
            m_pausedByServer = false;
            sendNext();
        }
    });
}

void NominatimGeocoder::answer(const Place& place, const QList<Placemark>& placemarks,
                               const std::optional<QString>& error)
{
    for (const Ticket ticket : place.askers) {
        // Each asker gets a posted call of its own, so one completion can still withdraw another
        // that has not run yet.
        answer(ticket, placemarks, error);
    }
}

void NominatimGeocoder::answer(Ticket ticket, const QList<Placemark>& placemarks,
                               std::optional<QString> error)
{
    // Always later, as for an answer from the network, and only to an asker still waiting.
    m_scheduler.post(
        [self = QPointer<QObject>(&m_context), this, ticket, placemarks, error = std::move(error)] {
            if (!self) {
                return;
            }
            // Taking the completion out before running it means that it runs at most once.
            if (const Completion completion = m_askers.take(ticket)) {
                completion(placemarks, error);
            }
        });
}
