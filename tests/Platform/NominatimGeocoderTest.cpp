// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Linux/NominatimGeocoder.h"

#include "LoopbackHttpServer.h"
#include "Platform/Linux/HttpGet.h"
#include "Platform/Linux/RetryAfter.h"
#include "Platform/Simulated/VirtualTime.h"
#include "TestSupport.h"

#include <memory>

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Runs the geocoder against an HTTP server on the loopback interface, with the clock replaced by
// virtual time, so that pauses of seconds or an hour pass at once. A test asks for places, moves
// the clock on, lets the event loop carry the real network traffic, and compares the collected
// answers with the requests started and received. Tables of cases cover the reading of the
// service's JSON, the pauses after a refusal and the Retry-After values. This reply serves
// wherever the place itself does not matter, so several coordinates yield the same street.
const QByteArray paris = R"({"place_id": 1, "address": {"road": "Avenue Gustave Eiffel",
    "city": "Paris", "country": "France"}})";

struct Answer
{
    QList<Placemark> placemarks;
    std::optional<QString> error;
};

/// Counts the requests the geocoder starts, as it starts them.
class CountingNetwork : public QNetworkAccessManager
{
public:
    // Goes up before the server has seen anything, so a request sent too early shows here even
    // while it is still on its way.
    int started = 0;

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
                                 QIODevice* data) override
    {
        ++started;
        return QNetworkAccessManager::createRequest(operation, request, data);
    }
};

// The order of the members matters: the geocoder is built from the clock and the network, so both
// come before it, and the handles come last so that they are destroyed first, while the geocoder
// and the answers their callbacks append to still exist.
struct Geocoding
{
    // 1s is the pause between requests and 15s the time a request may take. The 10s for which a
    // test leaves a request unanswered stay below the second.
    explicit Geocoding(const QUrl& address)
        : geocoder(network, time, {address, QStringLiteral("en"), 1s, 15s})
    {}

    /// Asks for `location`; the answer is awaited while the returned handle is kept.
    Subscription ask(const Location& location)
    {
        return geocoder.reverseGeocodeLocation(
            location, [this](const QList<Placemark>& placemarks, std::optional<QString> error) {
                answers.append({placemarks, std::move(error)});
            });
    }
    /// Asks and keeps waiting for the answer as long as the geocoding lasts.
    void askAndWait(const Location& location) { handles.push_back(ask(location)); }
    // Waits for at least `count` answers in total, not for `count` more. It does not move the
    // clock: a request held back by the pause needs time.advance first.
    bool waitFor(qsizetype count)
    {
        return processEventsUntil([&] {
            time.runDue();
            return answers.size() >= count;
        });
    }

    /// Moves virtual time on by `step` and waits until the server has received `count`
    /// requests.
    bool advanceUntilReceived(const LoopbackHttpServer& server, int count,
                              std::chrono::milliseconds step = 0ms)
    {
        // The step is taken once, before the waiting; the loop then only runs what has fallen due.
        // The default of zero suits a first request, which no pause holds back.
        time.advance(step);
        return processEventsUntil([&] {
            time.runDue();
            return server.received() >= count;
        });
    }

    VirtualTime time;
    CountingNetwork network;
    NominatimGeocoder geocoder;
    QList<Answer> answers;
    std::vector<Subscription> handles;
};

TEST(NominatimGeocoder, AsksTheReverseEndpointForStreetAndCity)
{
    LoopbackHttpServer server({200, paris, false});
    Geocoding geocoding(server.url(QStringLiteral("/reverse")));
    geocoding.askAndWait({48.8584, 2.2945});
    ASSERT_TRUE(geocoding.waitFor(1));
    const Answer& answer = geocoding.answers.constFirst();
    EXPECT_FALSE(answer.error);
    ASSERT_EQ(answer.placemarks.size(), 1);
    EXPECT_EQ(answer.placemarks[0].thoroughfare, QStringLiteral("Avenue Gustave Eiffel"));
    EXPECT_EQ(answer.placemarks[0].locality, QStringLiteral("Paris"));
    // The whole line is compared, so a change in the order of the parameters or in the way
    // coordinates are written fails here too.
    EXPECT_EQ(server.lastRequestLine(),
              QByteArray("GET /reverse?format=jsonv2&lat=48.8584&lon=2.2945&zoom=18&"
                         "addressdetails=1&accept-language=en HTTP/1.1"));
}

struct ParseCase
{
    const char* label;
    const char* answer;
    // With `found` set, nullopt means that the place is expected to lack this part, which is not
    // the same as an empty text.
    std::optional<const char*> street;
    std::optional<const char*> city;
    // Tells an error from a place without street or city: the latter still counts as one
    // placemark.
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
        // Keeps nullopt as nullopt, so that the comparison also checks that a missing part is left
        // unset.
        const auto text = [](std::optional<const char*> s) {
            return s ? std::optional(QString::fromUtf8(*s)) : std::nullopt;
        };
        EXPECT_EQ(places[0].thoroughfare, text(c.street));
        EXPECT_EQ(places[0].locality, text(c.city));
    }
}

// Town and village stand in for a missing city, and the village is taken although a county is
// there too. An address with neither street nor city is still a place, while an answer without an
// address is an error.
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
        // GoogleTest takes only letters, digits and underscores in the names of cases: "no street
        // or city" becomes "no_street_or_city".
        std::string name = info.param.label;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(NominatimGeocoder, AFailedExchangeIsAnError)
{
    // One failure is in the HTTP status, the other in a body that is not JSON despite status 200.
    // Both have to reach the caller as an error without placemarks.
    for (const LoopbackHttpServer::Response& response :
         {LoopbackHttpServer::Response{500, "oops", false},
          LoopbackHttpServer::Response{200, "<html>", false}}) {
        LoopbackHttpServer server(response);
        Geocoding geocoding(server.url(QStringLiteral("/reverse")));
        geocoding.askAndWait({1, 2});
        ASSERT_TRUE(geocoding.waitFor(1));
        EXPECT_TRUE(geocoding.answers[0].error);
        EXPECT_TRUE(geocoding.answers[0].placemarks.isEmpty());
    }
}

TEST(NominatimGeocoder, AsksAtMostOnceASecondAndRemembersAnswers)
{
    LoopbackHttpServer server({200, paris, false});
    Geocoding geocoding(server.url(QStringLiteral("/reverse")));
    geocoding.askAndWait({48.8584, 2.2945});
    geocoding.askAndWait({48.8600, 2.3000});
    // Ten metres from the first: the same street.
    geocoding.askAndWait({48.85842, 2.29451});
    // The third is answered from the first at once, not behind the second.
    ASSERT_TRUE(geocoding.waitFor(2));
    // Two answers from one request: the first place and its near neighbour are done, while the
    // place between them waits for the clock.
    EXPECT_EQ(server.requests().size(), 1) << "the second waits for its second";
    EXPECT_EQ(geocoding.answers.size(), 2);
    geocoding.time.advance(1s);
    ASSERT_TRUE(geocoding.waitFor(3));
    EXPECT_EQ(server.requests().size(), 2) << "the third was answered from the first";
    for (const Answer& answer : geocoding.answers) {
        // value(0) gives an empty placemark when the list is empty, so a failed lookup fails the
        // check instead of reading past the end.
        EXPECT_EQ(answer.placemarks.value(0).locality, QStringLiteral("Paris"));
    }
}

TEST(NominatimGeocoder, AsksOnePlaceAtATimeAndTheNextOnlyOnceAnswered)
{
    // The last field makes the server hold each answer until answerHeld() is called, so the test
    // decides how long a request stays open.
    LoopbackHttpServer server({200, paris, false, {}, true});
    Geocoding geocoding(server.url(QStringLiteral("/reverse")));
    for (const Location& place :
         {Location{48.8584, 2.2945}, Location{48.8600, 2.3000}, Location{48.8700, 2.3100}}) {
        geocoding.askAndWait(place);
    }
    for (int asked = 1; asked <= 3; ++asked) {
        // However long the server takes, nothing else goes out while one request waits.
        ASSERT_TRUE(geocoding.advanceUntilReceived(server, asked, asked == 1 ? 0s : 1s));
        // Ten times the pause between requests: if the pause alone held the next place back, it
        // would go out now and `started` would be one too high.
        geocoding.time.advance(10s);
        EXPECT_EQ(geocoding.network.started, asked) << "while request " << asked << " waits";
        EXPECT_EQ(server.answerHeld(), 1);
        ASSERT_TRUE(geocoding.waitFor(asked));
    }
    for (const Answer& answer : geocoding.answers) {
        EXPECT_EQ(answer.placemarks.value(0).locality, QStringLiteral("Paris"));
    }
}

TEST(NominatimGeocoder, AsksOnceForAPlaceThatSeveralWaitFor)
{
    LoopbackHttpServer server({200, paris, false, {}, true});
    Geocoding geocoding(server.url(QStringLiteral("/reverse")));
    geocoding.askAndWait({48.8584, 2.2945});
    ASSERT_TRUE(geocoding.advanceUntilReceived(server, 1));
    // The same place to within a few metres, while its answer is out and after.
    geocoding.askAndWait({48.85842, 2.29451});
    // Another place queued between two askers of the first one, to show that the asker behind it
    // does not have to wait for it.
    geocoding.askAndWait({48.8600, 2.3000});
    geocoding.askAndWait({48.85838, 2.29448});
    geocoding.time.advance(5s);
    server.answerHeld();
    // The single answer serves three callers: the one who caused the request and the two who
    // joined while it was out. Only the other place is left for the second request.
    ASSERT_TRUE(geocoding.waitFor(3));
    ASSERT_TRUE(geocoding.advanceUntilReceived(server, 2, 1s));
    server.answerHeld();
    ASSERT_TRUE(geocoding.waitFor(4));
    EXPECT_EQ(geocoding.network.started, 2) << "one request per place";
    EXPECT_TRUE(server.requests().value(1).contains("lat=48.86&lon=2.3&"));
}

TEST(NominatimGeocoder, APlaceNoLongerWaitedForIsNotAsked)
{
    LoopbackHttpServer server({200, paris, false, {}, true});
    Geocoding geocoding(server.url(QStringLiteral("/reverse")));
    geocoding.askAndWait({48.8584, 2.2945});
    // Kept apart from the other handles so that this one lookup can be cancelled while its
    // neighbours go on waiting.
    Subscription withdrawn = geocoding.ask({48.8600, 2.3000});
    geocoding.askAndWait({48.8700, 2.3100});
    ASSERT_TRUE(geocoding.advanceUntilReceived(server, 1));
    // The place being asked is not counted: of three, one is with the server and two wait, and
    // cancelling leaves one.
    EXPECT_EQ(geocoding.geocoder.waitingPlaces(), 2);
    withdrawn.cancel();
    EXPECT_EQ(geocoding.geocoder.waitingPlaces(), 1);

    server.answerHeld();
    ASSERT_TRUE(geocoding.advanceUntilReceived(server, 2, 1s));
    server.answerHeld();
    ASSERT_TRUE(geocoding.waitFor(2));
    // Gives the cancelled place time enough to be asked after all, before the counts show that it
    // was not.
    geocoding.time.advance(10s);
    QCoreApplication::processEvents();
    EXPECT_EQ(geocoding.network.started, 2);
    EXPECT_EQ(geocoding.answers.size(), 2);
    EXPECT_TRUE(server.requests().value(1).contains("lat=48.87&lon=2.31&"));
}

struct TooManyCase
{
    const char* label;
    /// The Retry-After header of each refusal; null for none.
    std::vector<const char*> retryAfter;
    /// How long the geocoder waits before asking again after each refusal.
    std::vector<std::chrono::seconds> pauses;
};

class TooManyRequests : public ::testing::TestWithParam<TooManyCase>
{};

TEST_P(TooManyRequests, LeaveTheServerAloneAsLongAsItAsksThenAskAgain)
{
    const TooManyCase& c = GetParam();
    // Declared before the server because its handler changes it by reference on each refusal. Once
    // every entry of the case is used up, the server answers with the place.
    int refused = 0;
    LoopbackHttpServer server([&](const QByteArray&) {
        if (refused < int(c.retryAfter.size())) {
            const char* after = c.retryAfter[std::size_t(refused++)];
            return LoopbackHttpServer::Response{
                429, "{}", false, after ? "Retry-After: " + QByteArray(after) + "\r\n" : ""};
        }
        return LoopbackHttpServer::Response{200, paris};
    });
    Geocoding geocoding(server.url(QStringLiteral("/reverse")));
    geocoding.askAndWait({48.8584, 2.2945});
    ASSERT_TRUE(geocoding.advanceUntilReceived(server, 1));
    for (std::size_t i = 0; i < c.pauses.size(); ++i) {
        // The refused place waits again once the refusal has arrived.
        ASSERT_TRUE(processEventsUntil([&] { return geocoding.geocoder.waitingPlaces() == 1; }));
        // Stops one second short of the pause, where nothing new may have started, and the last
        // second then releases the request. With a pause of 30s that is 29s with one request
        // started, then 1s until the server has its second.
        geocoding.time.advance(c.pauses[i] - 1s);
        EXPECT_EQ(geocoding.network.started, int(i) + 1) << "a second early, after refusal " << i;
        ASSERT_TRUE(geocoding.advanceUntilReceived(server, int(i) + 2, 1s));
    }
    ASSERT_TRUE(geocoding.waitFor(1));
    EXPECT_EQ(geocoding.answers[0].placemarks.value(0).locality, QStringLiteral("Paris"));
}

// Without a usable header the pause starts at 2s and doubles with each refusal. "soon" counts as
// no header, so the refusal after it waits 4s. A request for 86400s is cut to 3600s.
INSTANTIATE_TEST_SUITE_P(
    Retry, TooManyRequests,
    ::testing::Values(TooManyCase{"seconds", {"30"}, {30s}},
                      TooManyCase{"twice as long each time without a word",
                                  {nullptr, nullptr, nullptr},
                                  {2s, 4s, 8s}},
                      TooManyCase{"an hour at most", {"86400"}, {3600s}},
                      TooManyCase{"unreadable, then none", {"soon", nullptr}, {2s, 4s}}),
    LabelName());

struct RetryAfterCase
{
    const char* label;
    const char* value;
    std::optional<qint64> seconds;
};

class RetryAfterValue : public ::testing::TestWithParam<RetryAfterCase>
{};

TEST_P(RetryAfterValue, IsSecondsOrADate)
{
    // A fixed present turns dates into exact seconds: 08:01:30 on the same day is 90 seconds after
    // 08:00:00.
    const QDateTime now(QDate(2026, 12, 17), QTime(8, 0), Qt::UTC);
    const std::optional<std::chrono::seconds> parsed = RetryAfter::parse(GetParam().value, now);
    ASSERT_EQ(parsed.has_value(), GetParam().seconds.has_value());
    if (parsed) {
        EXPECT_EQ(parsed->count(), *GetParam().seconds);
    }
}

// A date already past gives 0, not a negative wait. All three date forms of HTTP are read, the
// two-digit year 26 as 2026 and the form without a zone as UTC. A number too long for an integer
// is still a valid value, limited to 315360000, whereas a sign or a fraction makes the value
// unreadable.
INSTANTIATE_TEST_SUITE_P(
    Header, RetryAfterValue,
    ::testing::Values(RetryAfterCase{"seconds", "120", 120}, RetryAfterCase{"zero", "0", 0},
                      RetryAfterCase{"spaces", " 7 ", 7},
                      RetryAfterCase{"date", "Thu, 17 Dec 2026 08:01:30 GMT", 90},
                      RetryAfterCase{"obsolete date", "Thursday, 17-Dec-26 08:02:00 GMT", 120},
                      RetryAfterCase{"asctime", "Thu Dec 17 08:00:05 2026", 5},
                      RetryAfterCase{"date past", "Wed, 16 Dec 2026 08:00:00 GMT", 0},
                      RetryAfterCase{"more digits than any number",
                                     "99999999999999999999999999999999", 315360000},
                      RetryAfterCase{"negative", "-5", std::nullopt},
                      RetryAfterCase{"fraction", "1.5", std::nullopt},
                      RetryAfterCase{"words", "later", std::nullopt},
                      RetryAfterCase{"empty", "", std::nullopt}),
    LabelName());

TEST(NominatimGeocoder, GoingAwayWithARequestInFlightAnswersNothing)
{
    LoopbackHttpServer server({200, {}, true});
    VirtualTime time;
    QNetworkAccessManager network;
    // Held by pointer so that it can be destroyed in mid-request, while the network, the clock and
    // the caller's handle live on.
    auto geocoder = std::make_unique<NominatimGeocoder>(
        network, time,
        NominatimGeocoder::Options{server.url(QStringLiteral("/reverse")), QStringLiteral("en"), 1s,
                                   15s});
    int answers = 0;
    const Subscription asked = geocoder->reverseGeocodeLocation(
        {48.8584, 2.2945},
        [&answers](const QList<Placemark>&, std::optional<QString>) { ++answers; });
    ASSERT_TRUE(processEventsUntil([&] { return server.connections() > 0; }));
    // Past the pause between requests, long before the request times out: only the reply is
    // left waiting, as when the application quits while a lookup is out.
    time.advance(1500ms);

    geocoder.reset();
    // Goes beyond the 15s limit of the request, so a timer left behind by the destroyed geocoder
    // would fire here. The callback must not run, not even with an error.
    time.advance(30s);
    QCoreApplication::processEvents();
    EXPECT_EQ(answers, 0);
}

TEST(NominatimGeocoder, NoAddressNoRequest)
{
    // The braces keep this a variable; with parentheses around QUrl() it would declare a function.
    // Without an address to ask, the lookup still ends in an error, so the caller is not left
    // waiting.
    Geocoding geocoding{QUrl()};
    geocoding.askAndWait({1, 2});
    ASSERT_TRUE(geocoding.waitFor(1));
    EXPECT_TRUE(geocoding.answers[0].error);
}

} // namespace
