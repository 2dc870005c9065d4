// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LoopbackHttpServer.h"
#include "Platform/Linux/HttpGet.h"
#include "Platform/Linux/HttpRemoteConfig.h"
#include "Platform/Linux/HttpTileSource.h"
#include "Platform/Linux/NominatimGeocoder.h"
#include "Platform/Simulated/VirtualTime.h"
#include "TestSupport.h"

#include <QNetworkAccessManager>

#include <gtest/gtest.h>

// Every web service the application asks is told who asks and how to reach them.

namespace {

using namespace std::chrono_literals;

// Checks the User-Agent header by which web services learn who asks. EveryClient lets each client
// in its table send one request to a loopback server and compares the header that arrived; Contact
// hands addresses to HttpGet::setContact() and reads the result back from userAgent(). The contact
// is state that the clients share and that outlives a single test, so both tests start by setting
// the same one, and this is the header it gives. A new client is covered once it has a ClientCase.
const QByteArray named = "Wendlebrook/" WENDLEBROOK_VERSION " (+https://wendlebrook.example/ops)";

/// Makes one request of a client to `server`.
using Client = void (*)(QNetworkAccessManager&, VirtualTime&, const LoopbackHttpServer& server);

struct ClientCase
{
    const char* label;
    // A plain function pointer, so the lambdas in the table cannot capture anything and get all
    // they need as arguments.
    Client request;
};

class EveryClient : public ::testing::TestWithParam<ClientCase>
{};

TEST_P(EveryClient, NamesTheApplicationItsVersionAndTheContact)
{
    ASSERT_TRUE(HttpGet::setContact(QStringLiteral("https://wendlebrook.example/ops")));
    LoopbackHttpServer server({200, "{}"});
    VirtualTime time;
    QNetworkAccessManager network;
    GetParam().request(network, time, server);
    ASSERT_TRUE(processEventsUntil([&] {
        time.runDue();
        return !server.requests().isEmpty();
    }));
    EXPECT_EQ(server.lastHeader("user-agent"), named);
}

INSTANTIATE_TEST_SUITE_P(
    Web, EveryClient,
    ::testing::Values(
        ClientCase{"geocoder",
                   [](QNetworkAccessManager& network, VirtualTime& time,
                      const LoopbackHttpServer& server) {
                       NominatimGeocoder geocoder(network, time, {server.url(), QString()});
                       const Subscription asked = geocoder.reverseGeocodeLocation(
                           {48.8584, 2.2945},
                           [](const QList<Placemark>&, std::optional<QString>) {});
                       // The geocoder and its subscription live only as long as this lambda, so it
                       // waits for the request to arrive before they go; the other clients do the
                       // same.
                       processEventsUntil([&] { return server.requests().size() == 1; });
                   }},
        ClientCase{"tiles",
                   [](QNetworkAccessManager& network, VirtualTime& time,
                      const LoopbackHttpServer& server) {
                       HttpTileSource tiles(
                           network, time,
                           {server.url(QString()).toString() + QStringLiteral("/{z}/{x}/{y}.png")});
                       tiles.requestTile(1, 0, 0);
                       processEventsUntil([&] { return server.requests().size() == 1; });
                   }},
        ClientCase{"remote values",
                   [](QNetworkAccessManager& network, VirtualTime& time,
                      const LoopbackHttpServer& server) {
                       HttpRemoteConfig config(network, time, {server.url()});
                       config.fetch([](RemoteConfig::FetchStatus, std::optional<QString>) {});
                       processEventsUntil([&] { return server.requests().size() == 1; });
                   }}),
    LabelName());

// ContactCase keeps only a pointer, so the string has to live as long as the test cases. It has 20
// + 300 = 320 characters.
const std::string longContact = "https://example.org/" + std::string(300, 'a');

struct ContactCase
{
    const char* label;
    const char* contact;
    /// What the user agent's parentheses then hold; null: the contact is refused.
    const char* sent;
};

class Contact : public ::testing::TestWithParam<ContactCase>
{};

TEST_P(Contact, IsAWebOrMailAddressInItsSafeForm)
{
    // A refused contact has to leave the earlier one in place; setting it here makes `named` the
    // expected header in that case.
    ASSERT_TRUE(HttpGet::setContact(QStringLiteral("https://wendlebrook.example/ops")));
    const ContactCase& c = GetParam();
    EXPECT_EQ(HttpGet::setContact(QString::fromUtf8(c.contact)), c.sent != nullptr);
    EXPECT_EQ(HttpGet::userAgent(),
              c.sent ? "Wendlebrook/" WENDLEBROOK_VERSION " (+" + QByteArray(c.sent) + ')' : named);
}

// Spaces around the address are dropped and a bare mail address gets its scheme. Parentheses are
// escaped because the header puts the contact in parentheses of its own, and ü becomes its UTF-8
// bytes C3 BC. A line break would end the header and begin another, so such an address is refused,
// not repaired.
INSTANTIATE_TEST_SUITE_P(
    Settings, Contact,
    ::testing::Values(
        ContactCase{"web page", "https://example.org/wendlebrook",
                    "https://example.org/wendlebrook"},
        ContactCase{"mailto", "mailto:ops@example.org", "mailto:ops@example.org"},
        ContactCase{"bare mail address", " ops@example.org ", "mailto:ops@example.org"},
        ContactCase{"parentheses", "https://example.org/(x)", "https://example.org/%28x%29"},
        ContactCase{"non-ASCII", "https://exämple.org/ü", "https://xn--exmple-cua.org/%C3%BC"},
        ContactCase{"header injection", "https://example.org/\r\nX-Evil: 1", nullptr},
        ContactCase{"line feed in mail", "ops@example.org\nX-Evil: 1", nullptr},
        ContactCase{"other scheme", "javascript:alert(1)", nullptr},
        ContactCase{"file", "file:///etc/passwd", nullptr},
        ContactCase{"no host", "https://", nullptr}, ContactCase{"words", "call me", nullptr},
        ContactCase{"empty", "", nullptr}, ContactCase{"too long", longContact.c_str(), nullptr}),
    LabelName());

} // namespace
