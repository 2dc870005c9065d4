// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Linux/HttpRemoteConfig.h"

#include "LoopbackHttpServer.h"
#include "Platform/Simulated/VirtualTime.h"
#include "TestSupport.h"

#include <QNetworkAccessManager>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Runs the remote configuration client against a loopback HTTP server and checks which values it
// hands out and how it reports failure. A test starts a server, builds a `Fetch` on its address
// and either calls `run` for the whole round or drives `start` and the clock itself. The network
// answers through the real event loop while time-outs and deferred callbacks wait for virtual
// time, so both have to be pumped. The callback leaves its result in `outcome`, which stays empty
// until the fetch has ended.
struct Outcome
{
    RemoteConfig::FetchStatus status;
    std::optional<QString> error;
};

/// The service over a loopback server; the time-out is kept in virtual time.
struct Fetch
{
    explicit Fetch(const QUrl& address, qint64 maximumSize = 64 * 1024)
        : config(network, time, {address, 15s, maximumSize})
    {}

    void start()
    {
        config.fetch([this](RemoteConfig::FetchStatus status, std::optional<QString> error) {
            outcome = Outcome{status, std::move(error)};
        });
    }
    /// Fetches and waits for the answer; the value of `key` once activated.
    QString run(const QString& key = QStringLiteral("rateUs"))
    {
        start();
        // EXPECT rather than ASSERT, because a fatal assertion cannot return from a function with
        // a result; callers therefore check `outcome` themselves.
        EXPECT_TRUE(processEventsUntil([this] {
            // Processing events alone does not run what is queued on the virtual clock, so each
            // poll runs that too.
            time.runDue();
            return outcome.has_value();
        }));
        // Activated after a failure as well, so that an empty value shows that nothing of a
        // refused answer was kept.
        config.activate([] {});
        time.runDue();
        return config.stringValue(key);
    }

    // The clock and the network come before `config`, whose constructor takes them: members are
    // initialised in this order and destroyed in reverse.
    VirtualTime time;
    QNetworkAccessManager network;
    HttpRemoteConfig config;
    std::optional<Outcome> outcome;
};

struct AnswerCase
{
    const char* label;
    const char* body;
    const char* expected;
};

class RemoteValue : public ::testing::TestWithParam<AnswerCase>
{};

TEST_P(RemoteValue, IsReadAsText)
{
    LoopbackHttpServer server({200, GetParam().body, false});
    Fetch fetch(server.url());
    EXPECT_EQ(fetch.run(), QString::fromUtf8(GetParam().expected));
    ASSERT_TRUE(fetch.outcome);
    EXPECT_EQ(fetch.outcome->status, RemoteConfig::FetchStatus::success);
}

// A missing key and a null both read as empty text. The object comes back as compact JSON, `{"a":
// 1}` as `{"a":1}`, so its spacing is not preserved.
INSTANTIATE_TEST_SUITE_P(Answers, RemoteValue,
                         ::testing::Values(AnswerCase{"text", R"({"rateUs": "1"})", "1"},
                                           AnswerCase{"number", R"({"rateUs": 1})", "1"},
                                           AnswerCase{"fraction", R"({"rateUs": 0.1})", "0.1"},
                                           AnswerCase{"boolean", R"({"rateUs": true})", "true"},
                                           AnswerCase{"missing", R"({"other": "1"})", ""},
                                           AnswerCase{"null", R"({"rateUs": null})", ""},
                                           AnswerCase{"object", R"({"rateUs": {"a": 1}})",
                                                      R"({"a":1})"}),
                         LabelName());

struct FailureCase
{
    const char* label;
    LoopbackHttpServer::Response response;
    // Only the beginning is compared, so a case may leave out the part that varies, as "not found"
    // does with its status.
    const char* reasonStart;
};

class FailedFetch : public ::testing::TestWithParam<FailureCase>
{};

TEST_P(FailedFetch, FailsWithItsReasonAndTakesNothing)
{
    LoopbackHttpServer server(GetParam().response);
    // The limit of 1024 bytes lets a small body exceed it: the "too large" case sends 4096 digits
    // plus 14 bytes of JSON around them, 4110 in all.
    Fetch fetch(server.url(), 1024);
    EXPECT_EQ(fetch.run(), QString());
    ASSERT_TRUE(fetch.outcome);
    EXPECT_EQ(fetch.outcome->status, RemoteConfig::FetchStatus::failure);
    ASSERT_TRUE(fetch.outcome->error);
    EXPECT_TRUE(fetch.outcome->error->startsWith(QString::fromUtf8(GetParam().reasonStart)))
        << fetch.outcome->error->toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Answers, FailedFetch,
    ::testing::Values(
        FailureCase{"server error",
                    {500, R"({"rateUs": "1"})", false},
                    "The remote configuration server answered with status 500"},
        FailureCase{"not found", {404, "", false}, "The remote configuration server answered"},
        FailureCase{"not JSON",
                    {200, "<html>rateUs=1</html>", false},
                    "The remote configuration is not a JSON object"},
        FailureCase{"a JSON list",
                    {200, R"(["rateUs", "1"])", false},
                    "The remote configuration is not a JSON object"},
        FailureCase{"empty", {200, "", false}, "The remote configuration is not a JSON object"},
        FailureCase{"too large",
                    {200, "{\"rateUs\": \"" + QByteArray(4096, '1') + "\"}", false},
                    "The remote configuration is larger than 1024 bytes"}),
    LabelName());

TEST(HttpRemoteConfig, AServerThatNeverAnswersTimesOut)
{
    LoopbackHttpServer server({200, {}, true});
    Fetch fetch(server.url());
    fetch.start();
    // Virtual time must not move before the request has reached the server, or the time-out could
    // strike before there is a connection to wait on.
    ASSERT_TRUE(processEventsUntil([&] { return server.connections() > 0; }));
    QCoreApplication::processEvents();
    fetch.time.advance(14s);
    // Gives a time-out that came too early the chance to be reported before the next check.
    QCoreApplication::processEvents();
    EXPECT_FALSE(fetch.outcome.has_value());
    // 14 s and 1 s add up to exactly the 15 s set in `Fetch`, so the time-out is due at the limit
    // itself.
    fetch.time.advance(1s);
    ASSERT_TRUE(processEventsUntil([&] { return fetch.outcome.has_value(); }));
    EXPECT_EQ(fetch.outcome->status, RemoteConfig::FetchStatus::failure);
    EXPECT_EQ(fetch.outcome->error,
              QStringLiteral("The remote configuration server did not answer in time."));
}

TEST(HttpRemoteConfig, OnlyHttpAddressesAreFetched)
{
    for (const QUrl& address : {QUrl(), QUrl(QStringLiteral("file:///etc/passwd")),
                                QUrl(QStringLiteral("ftp://127.0.0.1/config.json"))}) {
        Fetch fetch(address);
        fetch.start();
        EXPECT_FALSE(fetch.outcome.has_value()) << "answers later, not at once";
        // The clock is not advanced: the refusal is already due, and only waits for the caller to
        // return from `fetch`.
        fetch.time.runDue();
        ASSERT_TRUE(fetch.outcome) << address.toString().toStdString();
        EXPECT_EQ(fetch.outcome->error, QStringLiteral("No remote configuration address is set."));
    }
}

} // namespace
