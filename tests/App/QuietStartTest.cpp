// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExecutableTest.h"
#include "Support/PrivateBus.h"

#include <QProcess>

namespace {

constexpr char quietDay[] = R"({
  "events": [
    {"at": 0, "bluetooth": "poweredOn"},
    {"at": 0, "location": "authorizedWhenInUse"},
    {"at": 0.1, "position": {"latitude": 52.52, "longitude": 13.405}},
    {"at": 0.2, "advertisement": {"id": "6E2B3C1A-0D4F-4B8E-9A51-1C2D3E4F5A6B",
                                  "name": "Ear Pods", "rssi": -60, "every": 0.5}}
  ]
})";

/// The window and the watcher started as a user starts them, with the default settings (no
/// settings file), a notification service and a desktop session's runtime folder: nothing is
/// wrong, so nothing is written to standard error.
class QuietStart : public ExecutableTest, public ::testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bus.isRunning());
        ASSERT_TRUE(notifications.start()) << bus.log().toStdString();
        ASSERT_TRUE(runtime.isValid());
    }

    PrivateBus bus;
    NotificationMock notifications{bus};
    QTemporaryDir runtime;
};

TEST_P(QuietStart, WritesNothingToStandardError)
{
    QProcessEnvironment environment = bus.environment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Under the sanitizers, a leak is still told; the summary of what was left out as known is
    // not.
    const QString leaks = environment.value(QStringLiteral("LSAN_OPTIONS"));
    environment.insert(QStringLiteral("LSAN_OPTIONS"), (leaks.isEmpty() ? leaks : leaks + u':') +
                                                           QStringLiteral("print_suppressions=0"));
    QProcess run;
    run.setProcessEnvironment(environment);
    QStringList arguments{QStringLiteral("--scenario"), writeScenario(quietDay),
                          QStringLiteral("--data-dir"), dataDir,
                          QStringLiteral("--seconds"),  QStringLiteral("4")};
    if (const QString mode = QString::fromLatin1(GetParam()); !mode.isEmpty()) {
        arguments.prepend(mode);
    }
    run.start(program(), arguments);
    ASSERT_TRUE(run.waitForFinished(120000));
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), 0);
    EXPECT_EQ(run.readAllStandardError().toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Modes, QuietStart, ::testing::Values("", "--background", "--list"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             const std::string mode = info.param;
                             return mode.empty() ? std::string("window") : mode.substr(2);
                         });

} // namespace
