// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/WindowInstance.h"

#include "ConsoleCapture.h"
#include "Support/PrivateBus.h"
#include "TestSupport.h"

#include <atomic>
#include <fcntl.h>
#include <future>
#include <sys/file.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

// One window per data folder: the window holds the folder's lock; a window started while it runs
// hands over what it was asked to show and ends. A flock is held by an open file, so a second
// start in this same process, from another thread, is turned away as another program's would be.

using namespace std::chrono_literals;

namespace {

template <typename T>
T whileAnswering(std::future<T> future)
{
    while (future.wait_for(5ms) != std::future_status::ready) {
        QCoreApplication::processEvents();
    }
    return future.get();
}

class WindowInstances : public ::testing::Test
{
protected:
    std::unique_ptr<WindowInstance> startWindow()
    {
        WindowInstance::Start start = WindowInstance::start(folder.path(), {}, 1s);
        auto* instance = std::get_if<std::unique_ptr<WindowInstance>>(&start);
        return instance ? std::move(*instance) : nullptr;
    }

    /// Starts again from another thread, as a second program would, while this one answers.
    WindowInstance::Start startElsewhere(const WindowInstance::Request& request,
                                         std::chrono::milliseconds deadline = 5s)
    {
        return whileAnswering(std::async(std::launch::async, [this, request, deadline] {
            return WindowInstance::start(folder.path(), request, deadline);
        }));
    }

    bool handOver(const WindowInstance::Request& request)
    {
        return whileAnswering(std::async(std::launch::async, [this, request] {
            return WindowInstance::handOver(folder.path(), request, 5s);
        }));
    }

    /// Writes `bytes` to the running window as a stranger on the socket would, and gives what it
    /// answered before it closed the connection.
    QByteArray sendRaw(const QByteArray& bytes)
    {
        return whileAnswering(std::async(std::launch::async, [this, bytes] {
            QLocalSocket socket;
            socket.connectToServer(socketPath());
            if (!socket.waitForConnected(2000)) {
                return QByteArray("not connected");
            }
            socket.write(bytes);
            socket.waitForBytesWritten(2000);
            QByteArray answer;
            while (socket.waitForReadyRead(5000)) {
                answer += socket.readAll();
            }
            return answer + socket.readAll();
        }));
    }

    QString socketPath() const { return folder.filePath(QStringLiteral("window.socket")); }

    /// Holds the folder's lock as a window does that is still starting, or stopped (SIGSTOP):
    /// it listens on nothing and answers nothing.
    struct SilentHolder
    {
        explicit SilentHolder(const QString& folder)
            : fd(::open(QFile::encodeName(folder + QStringLiteral("/window.lock")).constData(),
                        O_RDWR | O_CREAT | O_CLOEXEC, 0600))
        {
            EXPECT_GE(fd, 0);
            EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
        }
        ~SilentHolder() { release(); }
        void release()
        {
            if (fd >= 0) {
                ::close(fd);
                fd = -1;
            }
        }
        int fd;
    };

    QTemporaryDir folder;
};

TEST_F(WindowInstances, WithoutAWindowOnTheFolderNothingIsHandedOver)
{
    EXPECT_FALSE(WindowInstance::handOver(folder.path(), {}, 200ms));
    EXPECT_FALSE(WindowInstance::handOver(folder.filePath(QStringLiteral("missing")), {}, 200ms));
}

TEST_F(WindowInstances, ALaterStartHandsItsRequestToTheRunningWindow)
{
    const std::unique_ptr<WindowInstance> running = startWindow();
    ASSERT_TRUE(running);
    ASSERT_TRUE(running->isListening());
    std::vector<std::optional<QUuid>> shown;
    QObject::connect(
        running.get(), &WindowInstance::requested,
        [&shown](const WindowInstance::Request& request) { shown.push_back(request.mapDevice); });

    const QUuid device = numberedUuid(7);
    EXPECT_TRUE(std::holds_alternative<WindowInstance::HandedOver>(startElsewhere({})));
    EXPECT_TRUE(std::holds_alternative<WindowInstance::HandedOver>(startElsewhere({device})));
    EXPECT_EQ(shown, (std::vector<std::optional<QUuid>>{std::nullopt, device}));

    // Only the user may talk to the window, or see its lock.
    for (const QString& name : {QStringLiteral("window.socket"), QStringLiteral("window.lock")}) {
        const QFileInfo file(folder.filePath(name));
        EXPECT_TRUE(file.exists()) << name.toStdString();
        EXPECT_FALSE(file.permissions() &
                     (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther))
            << name.toStdString();
    }
}

TEST_F(WindowInstances, ASocketLeftByAWindowThatEndedIsTakenOver)
{
    QFile stale(socketPath());
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    EXPECT_FALSE(WindowInstance::handOver(folder.path(), {}, 200ms));

    const std::unique_ptr<WindowInstance> running = startWindow();
    ASSERT_TRUE(running);
    EXPECT_TRUE(running->isListening());
    EXPECT_TRUE(handOver({}));
}

TEST_F(WindowInstances, AWindowThatHoldsTheLockButDoesNotAnswerKeepsItsPlace)
{
    // A window stopped for a while, or still starting: no second window opens beside it, and its
    // socket stays where it is.
    SilentHolder holder(folder.path());
    QLocalServer itsSocket;
    ASSERT_TRUE(itsSocket.listen(socketPath()));

    EXPECT_TRUE(std::holds_alternative<WindowInstance::Unanswered>(
        WindowInstance::start(folder.path(), {}, 500ms)));
    EXPECT_TRUE(QFileInfo::exists(socketPath()));
    EXPECT_TRUE(itsSocket.isListening());
    // It ends: the next start is the window.
    itsSocket.close();
    holder.release();
    EXPECT_TRUE(startWindow());
}

TEST_F(WindowInstances, AStartWaitsForAWindowThatIsStillStarting)
{
    // Two starts half a second apart: the first holds the lock and listens at once, but answers
    // only once it is ready; the second hands over to it rather than opening a window of its own.
    const std::unique_ptr<WindowInstance> first = startWindow();
    ASSERT_TRUE(first);
    std::optional<QUuid> shown;
    QObject::connect(
        first.get(), &WindowInstance::requested,
        [&shown](const WindowInstance::Request& request) { shown = request.mapDevice; });
    std::future<WindowInstance::Start> second = std::async(std::launch::async, [this] {
        return WindowInstance::start(folder.path(), {numberedUuid(3)}, 10s);
    });
    QThread::msleep(500);
    EXPECT_TRUE(
        std::holds_alternative<WindowInstance::HandedOver>(whileAnswering(std::move(second))));
    EXPECT_EQ(shown, numberedUuid(3));
}

TEST_F(WindowInstances, AListenerThatTricklesHoldsAStartNoLongerThanItsDeadline)
{
    // Whatever listens there sends a byte now and then, never a line: the hand-over gives up at
    // its deadline instead of waiting anew at every byte.
    std::atomic<bool> stop = false;
    std::promise<void> listening;
    std::thread trickler([&] {
        QLocalServer server;
        server.listen(socketPath());
        listening.set_value();
        if (!server.waitForNewConnection(10000)) {
            return;
        }
        QLocalSocket* socket = server.nextPendingConnection();
        for (int i = 0; i < 100 && !stop; ++i) {
            socket->write("x");
            socket->waitForBytesWritten(100);
            QThread::msleep(200);
        }
    });
    listening.get_future().wait();

    QElapsedTimer held;
    held.start();
    EXPECT_FALSE(WindowInstance::handOver(folder.path(), {}, 1s));
    // The trickler would go on for 20 s; a generous bound shows that it did not hold the start.
    EXPECT_LT(held.elapsed(), 10000);
    stop = true;
    trickler.join();
}

TEST_F(WindowInstances, WhatIsNoRequestIsIgnoredAndTheWindowStillAnswers)
{
    const std::unique_ptr<WindowInstance> running = startWindow();
    ASSERT_TRUE(running);
    int requests = 0;
    QObject::connect(running.get(), &WindowInstance::requested,
                     [&requests](const WindowInstance::Request&) { ++requests; });

    for (const QByteArray& hostile :
         {QByteArray("map not-an-identifier\n"), QByteArray("map \n"), QByteArray("quit\n"),
          QByteArray("show me everything\n"), QByteArray(4096, 'x'), QByteArray("sh"),
          QByteArray("map {00000000-0000-0000-0000-000000000000}\n")}) {
        EXPECT_EQ(sendRaw(hostile), QByteArray()) << hostile.left(40).toStdString();
    }
    EXPECT_EQ(requests, 0);

    EXPECT_TRUE(handOver({numberedUuid(1)}));
    EXPECT_EQ(requests, 1);
}

TEST_F(WindowInstances, SilentConnectionsAreFewAndDroppedSoThatTheWindowStillAnswers)
{
    const std::unique_ptr<WindowInstance> running = startWindow();
    ASSERT_TRUE(running);
    int requests = 0;
    QObject::connect(running.get(), &WindowInstance::requested,
                     [&requests](const WindowInstance::Request&) { ++requests; });

    // Many clients connect and say nothing, as one that means to use up the window's files would.
    std::vector<std::unique_ptr<QLocalSocket>> silent;
    for (int i = 0; i < 3 * WindowInstance::mostConnections; ++i) {
        silent.push_back(std::make_unique<QLocalSocket>());
        silent.back()->connectToServer(socketPath());
        ASSERT_TRUE(silent.back()->waitForConnected(2000));
    }
    const auto open = [&silent] {
        return std::count_if(silent.begin(), silent.end(), [](const auto& socket) {
            return socket->state() == QLocalSocket::ConnectedState;
        });
    };
    // Those beyond the few served at once are closed at once ...
    EXPECT_TRUE(waitUntil([&] { return open() <= WindowInstance::mostConnections; }, 5s))
        << open() << " open";
    EXPECT_GT(open(), 0);
    // ... and the rest when their time is up.
    EXPECT_TRUE(waitUntil([&] { return open() == 0; }, 10s)) << open() << " open";

    EXPECT_TRUE(handOver({}));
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
    WindowInstance::Start start = WindowInstance::start(deep, {}, 1s);
    auto* running = std::get_if<std::unique_ptr<WindowInstance>>(&start);
    ASSERT_TRUE(running);
    EXPECT_FALSE((*running)->isListening());
    ASSERT_EQ(console.lines().size(), 1);
    EXPECT_TRUE(console.lines().front().contains(QStringLiteral("/window.socket")))
        << console.lines().front().toStdString();
    EXPECT_FALSE(WindowInstance::handOver(deep, {}, 200ms));
}

TEST_F(WindowInstances, ALockThatCannotBeMadeIsSaid)
{
    // A link where the lock belongs, put there by whoever could write to the folder, is never
    // followed.
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("elsewhere")),
                            folder.filePath(QStringLiteral("window.lock"))));
    const WindowInstance::Start start = WindowInstance::start(folder.path(), {}, 1s);
    ASSERT_TRUE(std::holds_alternative<WindowInstance::CannotLock>(start));
    EXPECT_FALSE(std::get<WindowInstance::CannotLock>(start).reason.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("elsewhere"))));
}

} // namespace
