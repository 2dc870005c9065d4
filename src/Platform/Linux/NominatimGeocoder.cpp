#include "NominatimGeocoder.h"

#include "HttpGet.h"
#include "Platform/Scheduler.h"

#include <cmath>

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QPointer>
#include <QUrlQuery>

namespace {

// Four decimals of a degree: about eleven metres.
constexpr double keyScale = 1e4;

std::optional<QString> text(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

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

NominatimGeocoder::Key NominatimGeocoder::keyOf(const Location& location)
{
    return {std::llround(location.latitude * keyScale),
            std::llround(location.longitude * keyScale)};
}

void NominatimGeocoder::reverseGeocodeLocation(const Location& location, Completion completion)
{
    m_queue.push_back({location, std::move(completion)});
    if (m_coolingDown) {
        answerKnown();
    } else {
        sendNext();
    }
}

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
    for (const char* key : {"city", "town", "village"}) {
        if ((place.locality = text(parts, key))) {
            break;
        }
    }
    return {{place}, std::nullopt};
}

void NominatimGeocoder::answerKnown()
{
    // Answers already known cost the server nothing and go out at once, wherever they wait.
    std::erase_if(m_queue, [this](const Request& request) {
        const auto known = m_answers.constFind(keyOf(request.location));
        if (known == m_answers.cend()) {
            return false;
        }
        finish(request, {*known}, std::nullopt);
        return true;
    });
}

void NominatimGeocoder::sendNext()
{
    answerKnown();
    if (m_queue.empty()) {
        return;
    }
    Request request = std::move(m_queue.front());
    m_queue.pop_front();
    if (!HttpGet::isHttp(m_options.address)) {
        finish(request, {}, QStringLiteral("No geocoder address is set."));
        return sendNext();
    }

    QUrl address = m_options.address;
    QUrlQuery query(address);
    query.addQueryItem(QStringLiteral("format"), QStringLiteral("jsonv2"));
    query.addQueryItem(QStringLiteral("lat"), coordinate(request.location.latitude));
    query.addQueryItem(QStringLiteral("lon"), coordinate(request.location.longitude));
    query.addQueryItem(QStringLiteral("zoom"), QStringLiteral("18"));
    query.addQueryItem(QStringLiteral("addressdetails"), QStringLiteral("1"));
    if (!m_options.language.isEmpty()) {
        query.addQueryItem(QStringLiteral("accept-language"), m_options.language);
    }
    address.setQuery(query);

    HttpGet::Options options;
    options.timeout = m_options.timeout;
    options.accept = "application/json";
    options.userAgent = m_options.userAgent;
    HttpGet::get(m_network, m_scheduler, address, options, &m_context,
                 [this, request = std::move(request)](HttpGet::Result result) {
                     if (std::holds_alternative<HttpGet::Failure>(result)) {
                         return finish(request, {},
                                       QStringLiteral("The geocoder could not be reached."));
                     }
                     const auto [places, error] = parse(std::get<QByteArray>(result));
                     finish(request, places, error);
                     if (!places.isEmpty()) {
                         m_answers.insert(keyOf(request.location), places.constFirst());
                         answerKnown();
                     }
                 });

    m_coolingDown = true;
    m_scheduler.postAfter(m_options.interval, [self = QPointer<QObject>(&m_context), this] {
        if (self) {
            m_coolingDown = false;
            sendNext();
        }
    });
}

void NominatimGeocoder::finish(const Request& request, const QList<Placemark>& placemarks,
                               std::optional<QString> error)
{
    // Always later, as for an answer from the network.
    m_scheduler.post([self = QPointer<QObject>(&m_context), completion = request.completion,
                      placemarks, error = std::move(error)] {
        if (self) {
            completion(placemarks, error);
        }
    });
}
