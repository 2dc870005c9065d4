// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Managers/DeviceRepository.h"
#include "SideConnection.h"

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString childProgram = QStringLiteral(DEVICE_STORE_CHILD);

/// A saved device as the file must hold it.
struct Expected
{
    QUuid id;
    std::optional<QString> name;
    std::optional<Location> location;
    // Milliseconds since the epoch, the form the child prints, so times compare as integers.
    std::optional<qint64> lastScanned;

    // Compares field by field; on whole `Contents` the order of the devices counts too.
    friend bool operator==(const Expected&, const Expected&) = default;
};

using Contents = std::vector<Expected>;

// Reverses the child's `text()` for names: "41006200h" loses its "h", decodes to four bytes and
// gives the two units of "Ab". The "h" keeps an empty name, printed as "h", apart from an absent
// one, "-".
std::optional<QString> parseName(const QByteArray& word)
{
    if (word == "-") {
        return std::nullopt;
    }
    const QByteArray units = QByteArray::fromHex(word.chopped(1));
    return QString(reinterpret_cast<const QChar*>(units.constData()), units.size() / 2);
}

std::optional<Location> parseLocation(const QByteArray& latitude, const QByteArray& longitude)
{
    // The child prints "- -" for an absent location, so the latitude alone decides.
    if (latitude == "-") {
        return std::nullopt;
    }
    return Location{latitude.toDouble(), longitude.toDouble()};
}

/// Does to `contents` what the child's "begin ..." line says it does to the store; the result
/// the repository must have returned.
bool replay(Contents& contents, const QList<QByteArray>& words)
{
    const QUuid id = QUuid::fromString(QLatin1StringView(words.at(2)));
    const auto found = std::find_if(contents.begin(), contents.end(),
                                    [&](const Expected& device) { return device.id == id; });
    const QByteArray& operation = words.at(1);
    if (operation == "add") {
        // The child sometimes adds under an id it already knows; the repository must refuse that
        // and leave the saved device as it was.
        if (found != contents.end()) {
            return false;
        }
        contents.push_back(
            {id, parseName(words.at(3)), parseLocation(words.at(4), words.at(5)), std::nullopt});
    } else if (found == contents.end()) {
        return false;
    } else if (operation == "update") {
        // An update can set values but not clear them: "-" leaves the saved one in place. An empty
        // name, "h", counts as present and replaces the old one.
        if (const auto location = parseLocation(words.at(3), words.at(4))) {
            found->location = location;
        }
        if (words.at(5) != "-") {
            found->lastScanned = words.at(5).toLongLong();
        }
        if (const auto name = parseName(words.at(6))) {
            found->name = name;
        }
    } else {
        contents.erase(found);
    }
    return true;
}

Contents readStore(const QString& path)
{
    Contents contents;
    for (const DevicePtr& device : DeviceRepository(DeviceDatabase(path)).fetchAll()) {
        // The saved name is taken from `newName`, and is compared with the name given to an add as
        // well as to an update.
        contents.push_back({device->id, device->newName, device->location,
                            device->lastScanned
                                ? std::optional(device->lastScanned->toMSecsSinceEpoch())
                                : std::nullopt});
    }
    return contents;
}

TEST(DeviceStoreCrash, EveryFinishedOperationSurvivesAKillAtAnyMoment)
{
    // Outlives the rounds, so each child after the first opens the database its killed predecessor
    // left behind.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Wendlebrook.sqlite"));
    const unsigned seed = std::random_device()();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    Contents contents;

    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        QProcess child;
        child.start(childProgram, {path, QString::number(random())});
        ASSERT_TRUE(child.waitForStarted());
        // A random number of finished operations (none: killed while opening or migrating), then
        // a random pause, so that the kill lands anywhere in an operation or between two.
        const int wanted = std::uniform_int_distribution(0, 60)(random);
        QByteArray output;
        // Names are printed in hex, which has no "o" or "n", so "done" can come only from result
        // lines. With `wanted` at 0 the loop is skipped and the child may be killed before it has
        // opened the store.
        while (output.count("done") < wanted) {
            ASSERT_TRUE(child.waitForReadyRead(60000))
                << child.readAllStandardError().toStdString();
            output += child.readAllStandardOutput();
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution(0, 3000)(random)));
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        // Once the child has ended, nothing more can reach the database or the pipe, so the output
        // read below is complete.
        ASSERT_TRUE(child.waitForFinished());
        // Tells death by the signal from a child that had already exited by itself, for instance
        // with the usage error.
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit)
            << child.readAllStandardError().toStdString();
        output += child.readAllStandardOutput();

        // A line cut off by the kill was not reported.
        std::optional<QList<QByteArray>> unfinished;
        // Keeps the text up to the last newline; without one, `lastIndexOf` gives -1 and nothing
        // is left. If a "done" line was cut, its operation stays unfinished and either outcome is
        // accepted.
        for (const QByteArray& line : output.left(output.lastIndexOf('\n') + 1).split('\n')) {
            if (line.startsWith("begin ")) {
                unfinished = line.split(' ');
            } else if (line.startsWith("done ")) {
                ASSERT_TRUE(unfinished) << "done without begin";
                EXPECT_EQ(replay(contents, *unfinished), line == "done 1") << line.constData();
                unfinished.reset();
            }
        }

        EXPECT_EQ(SideConnection(path).exec(QStringLiteral("PRAGMA integrity_check")).toString(),
                  QStringLiteral("ok"));
        const Contents stored = readStore(path);
        // The operation the kill interrupted may have reached the file or not.
        Contents withUnfinished = contents;
        if (unfinished) {
            replay(withUnfinished, *unfinished);
        }
        // With 12 devices reported and an add interrupted, the file must hold those 12, or 13 with
        // the new one complete. A lost finished operation or a half-written one matches neither.
        ASSERT_TRUE(stored == contents || stored == withUnfinished)
            << "stored " << stored.size() << " devices, reported " << contents.size();
        // Settles whether the interrupted operation took effect, so the next round's replay starts
        // from what its child will find.
        contents = stored;
    }
}

} // namespace
