// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/AppAddresses.h"

#include "ConsoleCapture.h"
#include "LoopbackHttpServer.h"
#include "Managers/AppSettings.h"
#include "Platform/Linux/HttpRemoteConfig.h"
#include "Platform/Linux/IniSettingsStore.h"
#include "Platform/Simulated/VirtualTime.h"
#include "TestSupport.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Checks that the web contact kept in the settings file reaches the user agent of an outgoing
// request. Each case pairs a settings text with the contact expected between the parentheses: a
// mail address gains "mailto:", a web page goes as written, and a missing or unusable entry gives
// way to the default page. The text travels through a real settings file, the store and
// AppAddresses to a loopback server, where the header is read back.
struct ContactCase
{
    const char* label;
    /// The settings file's text.
    const char* file;
    /// What the user agent's parentheses hold.
    const char* sent;
};

class WebContact : public ::testing::TestWithParam<ContactCase>
{};

TEST_P(WebContact, ComesFromTheSettingsFileIntoEveryRequest)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Wendlebrook.conf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().file);
    // QFile buffers its writes, so the text must be flushed by closing before the store reads the
    // same path.
    file.close();
    IniSettingsStore store(path);
    const AppSettings settings(store);

    ConsoleCapture console;
    AppAddresses::fromSettings(settings).sendWebContact();
    LoopbackHttpServer server({200, "{}"});
    VirtualTime time;
    QNetworkAccessManager network;
    HttpRemoteConfig config(network, time, {server.url()});
    config.fetch([](RemoteConfig::FetchStatus, std::optional<QString>) {});
    // Time is virtual, so due work has to be run by hand on each turn of the event loop. The wait
    // ends at the request; the reply is not needed.
    ASSERT_TRUE(processEventsUntil([&] {
        time.runDue();
        return !server.requests().isEmpty();
    }));
    EXPECT_EQ(server.lastHeader("user-agent"),
              "Wendlebrook/" WENDLEBROOK_VERSION " (+" + QByteArray(GetParam().sent) + ')');
}

INSTANTIATE_TEST_SUITE_P(
    Settings, WebContact,
    ::testing::Values(
        ContactCase{"mail address", "[General]\nwebContactAddress=ops@example.org\n",
                    "mailto:ops@example.org"},
        ContactCase{"web page", "[General]\nwebContactAddress=https://example.org/me\n",
                    "https://example.org/me"},
        ContactCase{"none", "[General]\nDistance=1\n", "https://wendlebrook.example"},
        ContactCase{"no address", "[General]\nwebContactAddress=\"my phone: 555 0100\"\n",
                    "https://wendlebrook.example"},
        ContactCase{"a list", "[General]\nwebContactAddress=a@example.org, b@example.org\n",
                    "https://wendlebrook.example"}),
    LabelName());

} // namespace
