// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/WindowInstance.h"

#include "ConsoleCapture.h"
#include "TestSupport.h"

#include <future>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A window started while another runs on the same data folder hands over what it was asked to
// show and ends.

namespace {

class WindowInstances : public ::testing::Test
{
protected:
    /// Hands `request` over from another thread, as a second program would, while this one
    /// answers.
    bool handOver(const WindowInstance::Request& request)
    {
        std::future<bool> handed = std::async(std::launch::async, [this, request] {
            return WindowInstance::handOver(folder.path(), request);
        });
        while (handed.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) {
            QCoreApplication::processEvents();
        }
        return handed.get();
    }

    /// Writes `bytes` to the running window as a stranger on the socket would, and says whether
    /// it answered.
    QByteArray sendRaw(const QByteArray& bytes)
    {
        std::future<QByteArray> answered = std::async(std::launch::async, [this, bytes] {
            QLocalSocket socket;
            socket.connectToServer(folder.filePath(QStringLiteral("window.socket")));
            if (!socket.waitForConnected(2000)) {
                return QByteArray("not connected");
            }
            socket.write(bytes);
            socket.waitForBytesWritten(2000);
            // The window closes the connection once it has read a line or too much.
            QByteArray answer;
            while (socket.waitForReadyRead(2000)) {
                answer += socket.readAll();
            }
            return answer + socket.readAll();
        });
        while (answered.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) {
            QCoreApplication::processEvents();
        }
        return answered.get();
    }

    QTemporaryDir folder;
};

TEST_F(WindowInstances, WithoutAWindowOnTheFolderNothingIsHandedOver)
{
    EXPECT_FALSE(WindowInstance::handOver(folder.path(), {}, 200));
    EXPECT_FALSE(WindowInstance::handOver(folder.filePath(QStringLiteral("missing")), {}, 200));
}

TEST_F(WindowInstances, ALaterStartHandsItsRequestToTheRunningWindow)
{
    WindowInstance running(folder.path());
    ASSERT_TRUE(running.isListening());
    std::vector<std::optional<QUuid>> shown;
    QObject::connect(
        &running, &WindowInstance::requested,
        [&shown](const WindowInstance::Request& request) { shown.push_back(request.mapDevice); });

    const QUuid device = numberedUuid(7);
    EXPECT_TRUE(handOver({}));
    EXPECT_TRUE(handOver({device}));
    EXPECT_EQ(shown, (std::vector<std::optional<QUuid>>{std::nullopt, device}));

    // Only the user may talk to the window.
    const QFileInfo socket(folder.filePath(QStringLiteral("window.socket")));
    EXPECT_TRUE(socket.exists());
    EXPECT_FALSE(socket.permissions() &
                 (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));
}

TEST_F(WindowInstances, ASocketLeftByAWindowThatEndedIsTakenOver)
{
    QFile stale(folder.filePath(QStringLiteral("window.socket")));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    EXPECT_FALSE(WindowInstance::handOver(folder.path(), {}, 200));

    WindowInstance running(folder.path());
    EXPECT_TRUE(running.isListening());
    EXPECT_TRUE(handOver({}));
}

TEST_F(WindowInstances, WhatIsNoRequestIsIgnoredAndTheWindowStillAnswers)
{
    WindowInstance running(folder.path());
    int requests = 0;
    QObject::connect(&running, &WindowInstance::requested,
                     [&requests](const WindowInstance::Request&) { ++requests; });

    for (const QByteArray& hostile :
         {QByteArray("map not-an-identifier\n"), QByteArray("map \n"), QByteArray("quit\n"),
          QByteArray("show me everything\n"), QByteArray(4096, 'x'),
          QByteArray("map {00000000-0000-0000-0000-000000000000}\n")}) {
        EXPECT_EQ(sendRaw(hostile), QByteArray()) << hostile.left(40).toStdString();
    }
    EXPECT_EQ(requests, 0);

    EXPECT_TRUE(handOver({numberedUuid(1)}));
    EXPECT_EQ(requests, 1);
}

TEST_F(WindowInstances, AFolderTooDeepForASocketIsSaidAndLeavesTheWindowAlone)
{
    QString deep = folder.path();
    while (deep.size() < 200) {
        deep += QStringLiteral("/a-folder-deep-in-the-tree");
    }
    ASSERT_TRUE(QDir().mkpath(deep));
    const ConsoleCapture console;
    WindowInstance running(deep);
    EXPECT_FALSE(running.isListening());
    ASSERT_EQ(console.lines().size(), 1);
    EXPECT_TRUE(console.lines().front().contains(QStringLiteral("/window.socket")))
        << console.lines().front().toStdString();
    EXPECT_FALSE(WindowInstance::handOver(deep, {}, 200));
}

} // namespace
