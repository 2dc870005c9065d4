// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Managers/RemoteSettingsManager.h"

#include "ConsoleCapture.h"
#include "LoopbackHttpServer.h"
#include "Managers/AppSettings.h"
#include "Platform/Linux/HttpRemoteConfig.h"
#include "Platform/Linux/QtScheduler.h"
#include "Platform/Simulated/InMemoryRemoteConfig.h"
#include "Platform/Simulated/InMemorySettingsStore.h"
#include "Platform/Simulated/VirtualTime.h"

#include <QNetworkAccessManager>

#include <gtest/gtest.h>

namespace {

// Tests how the remote rating switch travels from a remote configuration through
// RemoteSettingsManager and AppSettings into the settings store. Some tests use the HTTP service
// against a loopback server and wait on real events, while others use in-process services with
// virtual time to fix the moment of the write. A failed fetch is expected to store "0" and to give
// its reason only when debug messages are switched on.
const QString rateUs = QStringLiteral("rateUs");

/// The manager on the real HTTP service, against a loopback server.
struct OverHttp
{
    explicit OverHttp(const QUrl& address)
        : config(network, scheduler, {address})
    {}

    /// Fetches and waits until the rating switch has been written.
    void fetchAndWait()
    {
        manager.fetch();
        // The wait can end on a failed fetch too, because that writes "0". It suits one fetch for
        // each OverHttp: once a value is stored, a second wait would return at once. A failed
        // assertion leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(processEventsUntil([this] { return defaults.string(rateUs).has_value(); }));
    }

    // Members are built in this order: config needs network and scheduler, and manager needs
    // config, settings and scheduler, so manager comes last and is destroyed first.
    InMemorySettingsStore defaults;
    AppSettings settings{defaults};
    QtScheduler scheduler;
    QNetworkAccessManager network;
    HttpRemoteConfig config;
    RemoteSettingsManager manager{config, settings, scheduler};
};

TEST(RemoteSettingsManager, StoresTheRemoteRatingSwitchAsText)
{
    LoopbackHttpServer server({200, R"({"rateUs": "1", "other": 5})", false});
    OverHttp app(server.url());
    app.fetchAndWait();
    EXPECT_EQ(app.defaults.string(rateUs), QStringLiteral("1"));
}

TEST(RemoteSettingsManager, AFailedFetchIsReportedToDevelopersAndStoresZero)
{
    LoopbackHttpServer server({503, "busy", false});
    OverHttp app(server.url());
    // Switched on before the fetch, since the failure is logged as a debug message.
    const DebugMessagesOn developers("wendlebrook.remoteconfig");
    const ConsoleCapture console;
    app.fetchAndWait();
    EXPECT_EQ(app.defaults.string(rateUs), QStringLiteral("0"));
    ASSERT_EQ(console.lines().size(), 1);
    EXPECT_TRUE(console.lines().first().startsWith(
        QStringLiteral("Remote values not fetched: The remote configuration server answered "
                       "with status 503")))
        << console.lines().first().toStdString();
}

TEST(RemoteSettingsManager, NoConfiguredAddressIsAQuietFailedFetch)
{
    {
        // The default: nothing on the terminal, as nothing is wrong.
        OverHttp app{QUrl()};
        const ConsoleCapture console;
        app.fetchAndWait();
        EXPECT_EQ(app.defaults.string(rateUs), QStringLiteral("0"));
        EXPECT_EQ(console.lines(), QStringList());
    }
    // A second app with an empty store, so that fetchAndWait() has a new write to wait for.
    OverHttp app{QUrl()};
    const DebugMessagesOn developers("wendlebrook.remoteconfig");
    const ConsoleCapture console;
    app.fetchAndWait();
    EXPECT_EQ(console.lines(),
              QStringList{QStringLiteral(
                  "Remote values not fetched: No remote configuration address is set.")});
}

TEST(RemoteSettingsManager, AFailureWithoutReasonSaysSo)
{
    struct Reasonless final : RemoteConfig
    {
        // Answers before fetch() returns and gives no error text, which is the case that needs the
        // fallback wording.
        void fetch(FetchCompletion completion) override
        {
            completion(FetchStatus::failure, std::nullopt);
        }
        void activate(std::function<void()> completion) override { completion(); }
        QString stringValue(const QString&) const override { return {}; }
    } service;
    InMemorySettingsStore defaults;
    AppSettings settings(defaults);
    VirtualTime time;
    RemoteSettingsManager manager(service, settings, time);
    const DebugMessagesOn developers("wendlebrook.remoteconfig");
    const ConsoleCapture console;
    manager.fetch();
    EXPECT_EQ(console.lines(),
              QStringList{QStringLiteral("Remote values not fetched: no reason given")});
    // Virtual time was never run, so on this path the zero is written before fetch() returns.
    EXPECT_EQ(defaults.string(rateUs), QStringLiteral("0"));
}

TEST(RemoteSettingsManager, TheValueIsCopiedOnTheMainQueueAndOnlyWhileTheManagerLives)
{
    InMemorySettingsStore defaults;
    AppSettings settings(defaults);
    VirtualTime time;
    InMemoryRemoteConfig service(time);
    service.served.insert(rateUs, QStringLiteral("1"));
    {
        // The manager is destroyed with its fetch still outstanding. Running the due work
        // afterwards must neither reach it nor write a value.
        RemoteSettingsManager manager(service, settings, time);
        manager.fetch();
    }
    time.runDue();
    EXPECT_EQ(defaults.string(rateUs), std::nullopt);

    RemoteSettingsManager manager(service, settings, time);
    manager.fetch();
    // Still nothing right after the fetch: the value arrives only when the due work runs.
    EXPECT_EQ(defaults.string(rateUs), std::nullopt);
    time.runDue();
    EXPECT_EQ(defaults.string(rateUs), QStringLiteral("1"));

    // A later launch whose remote side has no value stores it empty.
    service.served.clear();
    // The store still holds "1" from the fetch before, so this also shows that a missing remote
    // value overwrites an older one.
    manager.fetch();
    time.runDue();
    EXPECT_EQ(defaults.string(rateUs), QString());
}

} // namespace
