#include "Platform/Linux/NominatimGeocoder.h"

#include "LoopbackHttpServer.h"
#include "Platform/Simulated/VirtualTime.h"

#include <memory>

#include <QNetworkAccessManager>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

const QByteArray paris = R"({"place_id": 1, "address": {"road": "Avenue Gustave Eiffel",
    "city": "Paris", "country": "France"}})";

struct Answer
{
    QList<Placemark> placemarks;
    std::optional<QString> error;
};

struct Geocoding
{
    explicit Geocoding(const QUrl& address)
        : geocoder(network, time,
                   {address, "Wendlebrook/1.0 (test)", QStringLiteral("en"), 1s, 15s})
    {}

    void ask(const Location& location)
    {
        geocoder.reverseGeocodeLocation(
            location, [this](const QList<Placemark>& placemarks, std::optional<QString> error) {
                answers.append({placemarks, std::move(error)});
            });
    }
    bool waitFor(qsizetype count)
    {
        return processEventsUntil([&] {
            time.runDue();
            return answers.size() >= count;
        });
    }

    VirtualTime time;
    QNetworkAccessManager network;
    NominatimGeocoder geocoder;
    QList<Answer> answers;
};

TEST(NominatimGeocoder, AsksTheReverseEndpointForStreetAndCity)
{
    LoopbackHttpServer server({200, paris, false});
    Geocoding geocoding(server.url(QStringLiteral("/reverse")));
    geocoding.ask({48.8584, 2.2945});
    ASSERT_TRUE(geocoding.waitFor(1));
    const Answer& answer = geocoding.answers.constFirst();
    EXPECT_FALSE(answer.error);
    ASSERT_EQ(answer.placemarks.size(), 1);
    EXPECT_EQ(answer.placemarks[0].thoroughfare, QStringLiteral("Avenue Gustave Eiffel"));
    EXPECT_EQ(answer.placemarks[0].locality, QStringLiteral("Paris"));
    EXPECT_EQ(server.lastRequestLine(),
              QByteArray("GET /reverse?format=jsonv2&lat=48.8584&lon=2.2945&zoom=18&"
                         "addressdetails=1&accept-language=en HTTP/1.1"));
    EXPECT_EQ(server.lastHeader("user-agent"), QByteArray("Wendlebrook/1.0 (test)"));
}

struct ParseCase
{
    const char* label;
    const char* answer;
    std::optional<const char*> street;
    std::optional<const char*> city;
    bool found;
};

class Answers : public ::testing::TestWithParam<ParseCase>
{};

TEST_P(Answers, AreReadAsOnePlaceOrAnError)
{
    const ParseCase c = GetParam();
    const auto [places, error] = NominatimGeocoder::parse(c.answer);
    EXPECT_EQ(error.has_value(), !c.found);
    ASSERT_EQ(places.size(), c.found ? 1 : 0);
    if (c.found) {
        const auto text = [](std::optional<const char*> s) {
            return s ? std::optional(QString::fromUtf8(*s)) : std::nullopt;
        };
        EXPECT_EQ(places[0].thoroughfare, text(c.street));
        EXPECT_EQ(places[0].locality, text(c.city));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Service, Answers,
    ::testing::Values(ParseCase{"city",
                                R"({"address": {"road": "Main St", "city": "Springfield"}})",
                                "Main St", "Springfield", true},
                      ParseCase{"town", R"({"address": {"road": "Hauptstr.", "town": "Ulm"}})",
                                "Hauptstr.", "Ulm", true},
                      ParseCase{"village", R"({"address": {"village": "Hamlet", "county": "X"}})",
                                std::nullopt, "Hamlet", true},
                      ParseCase{"no street or city", R"({"address": {"country": "Sea"}})",
                                std::nullopt, std::nullopt, true},
                      ParseCase{"error", R"({"error": "Unable to geocode"})", {}, {}, false},
                      ParseCase{"malformed", R"({"address": )", {}, {}, false},
                      ParseCase{"not an object", R"(["Paris"])", {}, {}, false},
                      ParseCase{"no address", R"({"place_id": 3})", {}, {}, false}),
    [](const auto& info) {
        std::string name = info.param.label;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(NominatimGeocoder, AFailedExchangeIsAnError)
{
    for (const LoopbackHttpServer::Response& response :
         {LoopbackHttpServer::Response{500, "oops", false},
          LoopbackHttpServer::Response{200, "<html>", false}}) {
        LoopbackHttpServer server(response);
        Geocoding geocoding(server.url(QStringLiteral("/reverse")));
        geocoding.ask({1, 2});
        ASSERT_TRUE(geocoding.waitFor(1));
        EXPECT_TRUE(geocoding.answers[0].error);
        EXPECT_TRUE(geocoding.answers[0].placemarks.isEmpty());
    }
}

TEST(NominatimGeocoder, AsksAtMostOnceASecondAndRemembersAnswers)
{
    LoopbackHttpServer server({200, paris, false});
    Geocoding geocoding(server.url(QStringLiteral("/reverse")));
    geocoding.ask({48.8584, 2.2945});
    geocoding.ask({48.8600, 2.3000});
    // Ten metres from the first: the same street.
    geocoding.ask({48.85842, 2.29451});
    // The third is answered from the first at once, not behind the second.
    ASSERT_TRUE(geocoding.waitFor(2));
    EXPECT_EQ(server.requests().size(), 1) << "the second waits for its second";
    EXPECT_EQ(geocoding.answers.size(), 2);
    geocoding.time.advance(1s);
    ASSERT_TRUE(geocoding.waitFor(3));
    EXPECT_EQ(server.requests().size(), 2) << "the third was answered from the first";
    for (const Answer& answer : geocoding.answers) {
        EXPECT_EQ(answer.placemarks.value(0).locality, QStringLiteral("Paris"));
    }
}

TEST(NominatimGeocoder, GoingAwayWithARequestInFlightAnswersNothing)
{
    LoopbackHttpServer server({200, {}, true});
    VirtualTime time;
    QNetworkAccessManager network;
    auto geocoder = std::make_unique<NominatimGeocoder>(
        network, time,
        NominatimGeocoder::Options{server.url(QStringLiteral("/reverse")), "Wendlebrook/1.0 (test)",
                                   QStringLiteral("en"), 1s, 15s});
    int answers = 0;
    geocoder->reverseGeocodeLocation(
        {48.8584, 2.2945},
        [&answers](const QList<Placemark>&, std::optional<QString>) { ++answers; });
    ASSERT_TRUE(processEventsUntil([&] { return server.connections() > 0; }));
    // Past the pause between requests, long before the request times out: only the reply is
    // left waiting, as when the application quits while a lookup is out.
    time.advance(1500ms);

    geocoder.reset();
    time.advance(30s);
    QCoreApplication::processEvents();
    EXPECT_EQ(answers, 0);
}

TEST(NominatimGeocoder, NoAddressNoRequest)
{
    Geocoding geocoding{QUrl()};
    geocoding.ask({1, 2});
    ASSERT_TRUE(geocoding.waitFor(1));
    EXPECT_TRUE(geocoding.answers[0].error);
}

} // namespace
