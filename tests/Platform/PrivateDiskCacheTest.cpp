// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Linux/PrivateDiskCache.h"

#include <string>
#include <sys/stat.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QNetworkCacheMetaData>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

/// The mode as `ls` and `chmod` write it: "700".
std::string modeOf(const QString& path)
{
    struct stat info = {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return QString::number(info.st_mode & 07777, 8).toStdString();
}

/// The umask most users have, for the length of a test.
class UsualUmask
{
public:
    UsualUmask()
        : m_saved(::umask(022))
    {}
    ~UsualUmask() { ::umask(m_saved); }

private:
    mode_t m_saved;
};

TEST(PrivateDiskCache, KeepsFoldersAndAnswersForTheirOwnerAlone)
{
    const UsualUmask umask;
    QTemporaryDir temporary;
    const QString folder = temporary.filePath(QStringLiteral("cache/tiles"));
    // What an earlier version left, open to all.
    const QString old = folder + QStringLiteral("/data8/f/old.d");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(old).absolutePath()));
    QFile oldFile(old);
    ASSERT_TRUE(oldFile.open(QIODevice::WriteOnly));
    oldFile.close();
    ASSERT_EQ(modeOf(old), "644");

    PrivateDiskCache cache(folder);
    // A tile is written to its file as it arrives; a text is kept in memory and written whole.
    for (const char* type : {"image/png", "text/plain"}) {
        QNetworkCacheMetaData answer;
        answer.setUrl(QUrl(QStringLiteral("https://tiles.example/") + QLatin1String(type)));
        answer.setRawHeaders({{"Content-Type", type}, {"Content-Length", "5"}});
        answer.setSaveToDisk(true);
        QIODevice* device = cache.prepare(answer);
        ASSERT_NE(device, nullptr) << type;
        device->write("tile!");
        cache.insert(device);
        EXPECT_TRUE(cache.metaData(answer.url()).isValid()) << type;
    }

    QStringList files;
    EXPECT_EQ(modeOf(folder), "700");
    QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        const bool isFolder = QFileInfo(path).isDir();
        EXPECT_EQ(modeOf(path), isFolder ? "700" : "600") << path.toStdString();
        if (!isFolder) {
            files.append(path);
        }
    }
    EXPECT_EQ(files.size(), 3) << files.join(u' ').toStdString();
}

} // namespace
