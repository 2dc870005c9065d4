// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExecutableTest.h"
#include "LoopbackHttpServer.h"
#include "TestSupport.h"

#include <algorithm>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <QDirIterator>
#include <QFileInfo>
#include <QLocalServer>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// A saved device that the scenario marks "Notify When Lost", which the settings file keeps, and
// that it sees, which the store keeps; then a long wait, for the files to be looked at.
constexpr char sightings[] = R"({
  "initial": {"savedDevices": [{"id": "6E2B3C1A-0D4F-4B8E-9A51-1C2D3E4F5A6B", "name": "My buds"}],
              "notifyWhenLost": ["6E2B3C1A-0D4F-4B8E-9A51-1C2D3E4F5A6B"]},
  "events": [
    {"at": 0, "bluetooth": "poweredOn"},
    {"at": 0, "location": "authorizedAlways"},
    {"at": 0.1, "position": {"latitude": 52.52, "longitude": 13.405}},
    {"at": 0.2, "advertisement": {"id": "6E2B3C1A-0D4F-4B8E-9A51-1C2D3E4F5A6B", "name": "AirPods", "rssi": -60}},
    {"at": 3600, "bluetooth": "poweredOff"}
  ]
})";

/// The mode as `ls` and `chmod` write it: "700".
std::string modeOf(const QString& path)
{
    struct stat info = {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return QString::number(info.st_mode & 07777, 8).toStdString();
}

/// The executable started as from a shell with the usual umask (022), its cache in the test's
/// folder.
class PrivateDataFolder : public ExecutableTest
{
protected:
    void start(QProcess& process, const QStringList& arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), cacheHome);
        process.setProcessEnvironment(environment);
        process.setChildProcessModifier([] { ::umask(022); });
        process.start(program(), arguments);
    }

    /// Runs the terminal view over `scenario` in the data folder to its end.
    int run(const QString& scenario)
    {
        QProcess process;
        start(process,
              {QStringLiteral("--list"), QStringLiteral("--scenario"), scenario,
               QStringLiteral("--data-dir"), dataDir, QStringLiteral("--exit-when-scenario-ends")});
        EXPECT_TRUE(process.waitForFinished(120000)) << "did not stop";
        errors = process.readAllStandardError();
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    /// Every folder under `root` (itself included) is 0700 and every file 0600.
    static void expectOwnerOnly(const QString& root)
    {
        EXPECT_EQ(modeOf(root), "700") << root.toStdString();
        QDirIterator entries(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                             QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            const QString path = entries.next();
            EXPECT_EQ(modeOf(path), QFileInfo(path).isDir() ? "700" : "600") << path.toStdString();
        }
    }

    /// The sightings, over in a second.
    QString writeShortScenario()
    {
        return writeScenario(QByteArray(sightings).replace("3600", "1"));
    }

    QString inData(const char* name) const { return QDir(dataDir).filePath(QLatin1String(name)); }

    const QString cacheHome = folder.filePath(QStringLiteral("cache"));
    QByteArray errors;
};

TEST_F(PrivateDataFolder, EveryFolderAndFileTheApplicationMakesIsItsOwnersAlone)
{
    ASSERT_TRUE(QDir().mkpath(cacheHome));
    const QString scenario = writeScenario(sightings);
    QProcess process;
    start(process, {QStringLiteral("--list"), QStringLiteral("--scenario"), scenario,
                    QStringLiteral("--data-dir"), dataDir});
    // The journals live only while the store is open: looked at while the program runs.
    const QStringList expected = {inData("Wendlebrook.sqlite"), inData("Wendlebrook.sqlite-wal"),
                                  inData("Wendlebrook.sqlite-shm"), inData("Wendlebrook.conf")};
    // A printed list also says the program is past its start, so that it stops in order when told.
    ASSERT_TRUE(processEventsUntil([&] {
        return process.bytesAvailable() > 0 &&
               std::all_of(expected.begin(), expected.end(),
                           [](const QString& path) { return QFileInfo::exists(path); });
    })) << QDir(dataDir).entryList(QDir::Files).join(u' ').toStdString();
    expectOwnerOnly(dataDir);
    // The map's tile cache, where the program makes it.
    for (const QString& made : QDir(cacheHome).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        expectOwnerOnly(QDir(cacheHome).filePath(made));
    }

    process.terminate();
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    expectOwnerOnly(dataDir);
}

TEST_F(PrivateDataFolder, TheUsersOwnFilesFromBeforeAreMadeTheirsAlone)
{
    // As an earlier version left them under the usual umask.
    ASSERT_TRUE(QDir().mkpath(dataDir));
    ASSERT_EQ(::chmod(QFile::encodeName(dataDir).constData(), 0755), 0);
    for (const char* name : {"Wendlebrook.conf", "Wendlebrook.sqlite"}) {
        QFile file(inData(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ReadGroup | QFileDevice::ReadOther));
    }

    ASSERT_EQ(run(writeShortScenario()), 0) << errors.toStdString();
    expectOwnerOnly(dataDir);
}

struct RefusedCase
{
    const char* label;
    mode_t mode;
    /// Made someone else's: only the superuser can do that.
    bool otherOwner;
    const char* why;
};

class RefusedFolder : public PrivateDataFolder, public ::testing::WithParamInterface<RefusedCase>
{
protected:
    /// The data folder, made as the case says.
    void makeRefused(const RefusedCase& c)
    {
        ASSERT_TRUE(QDir().mkpath(dataDir));
        const QByteArray native = QFile::encodeName(dataDir);
        ASSERT_EQ(::chmod(native.constData(), c.mode), 0);
        if (c.otherOwner) {
            const passwd* nobody = ::getpwnam("nobody");
            ASSERT_NE(nobody, nullptr);
            ASSERT_EQ(::chown(native.constData(), nobody->pw_uid, nobody->pw_gid), 0);
        }
    }
};

TEST_P(RefusedFolder, IsNotUsedAndSaysWhy)
{
    const RefusedCase c = GetParam();
    if (c.otherOwner && ::geteuid() != 0) {
        GTEST_SKIP() << "only the superuser can give a folder to another user";
    }
    makeRefused(c);
    if (HasFatalFailure()) {
        return;
    }

    EXPECT_EQ(run(writeShortScenario()), 1);
    const QString message = QString::fromLocal8Bit(errors);
    EXPECT_TRUE(message.contains(dataDir)) << errors.toStdString();
    EXPECT_TRUE(message.contains(QLatin1String(c.why))) << errors.toStdString();
    EXPECT_TRUE(QDir(dataDir).isEmpty()) << "nothing is written into it";
    EXPECT_EQ(modeOf(dataDir), QString::number(c.mode, 8).toStdString()) << "nor is it changed";
}

TEST_F(PrivateDataFolder, AFolderUnderOneThatOthersMayChangeIsRefused)
{
    // The data folder is the user's alone, but the folder above it is open to all: whoever may
    // write there can rename it away and put a folder of their own in its place. The sticky bit
    // (as on /tmp) forbids that.
    struct Case
    {
        mode_t parentMode;
        bool used;
    };
    for (const Case c :
         {Case{0777, false}, Case{0775, false}, Case{01777, true}, Case{0755, true}}) {
        const QString parent = folder.filePath(QStringLiteral("parent-%1").arg(c.parentMode, 0, 8));
        dataDir = parent + QStringLiteral("/data");
        ASSERT_TRUE(QDir().mkpath(dataDir));
        ASSERT_EQ(::chmod(QFile::encodeName(dataDir).constData(), 0700), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(parent).constData(), c.parentMode), 0);

        EXPECT_EQ(run(writeShortScenario()), c.used ? 0 : 1) << errors.toStdString();
        if (!c.used) {
            const QString message = QString::fromLocal8Bit(errors);
            EXPECT_TRUE(message.contains(dataDir) && message.contains(parent + QLatin1Char(' ')))
                << errors.toStdString();
            EXPECT_TRUE(QDir(dataDir).isEmpty()) << "nothing is written into it";
        }
    }
}

TEST_P(RefusedFolder, NothingIsHandedOverToWhateverListensInIt)
{
    // Whoever may write to the folder may listen where the window would: a start of the window
    // is refused before it says anything to that socket.
    const RefusedCase c = GetParam();
    if (c.otherOwner && ::geteuid() != 0) {
        GTEST_SKIP() << "only the superuser can give a folder to another user";
    }
    makeRefused(c);
    if (HasFatalFailure()) {
        return;
    }
    QLocalServer stranger;
    ASSERT_TRUE(stranger.listen(inData("window.socket")));

    QProcess window;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    window.setProcessEnvironment(environment);
    window.start(program(),
                 {QStringLiteral("--map"), QStringLiteral("6E2B3C1A-0D4F-4B8E-9A51-1C2D3E4F5A6B"),
                  QStringLiteral("--data-dir"), dataDir});
    if (!window.waitForFinished(60000)) {
        window.kill();
        window.waitForFinished();
        FAIL() << "a window started in the refused folder";
    }
    EXPECT_EQ(window.exitCode(), 1);
    const QByteArray said = window.readAllStandardError();
    EXPECT_TRUE(QString::fromLocal8Bit(said).contains(QLatin1String(c.why))) << said.toStdString();
    EXPECT_FALSE(stranger.waitForNewConnection(100)) << "it spoke to the stranger";
}

INSTANTIATE_TEST_SUITE_P(
    Folders, RefusedFolder,
    ::testing::Values(RefusedCase{"writable by everyone", 0777, false, "other users may write"},
                      RefusedCase{"shared like tmp", 01777, false, "other users may write"},
                      RefusedCase{"writable by the group", 0770, false, "other users may write"},
                      RefusedCase{"another user's", 0700, true, "belongs to another user"},
                      RefusedCase{"another user's, open to all", 0755, true,
                                  "belongs to another user"}),
    LabelName());

} // namespace
