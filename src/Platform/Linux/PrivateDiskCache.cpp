// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrivateDiskCache.h"

#include "OwnerOnlyUmask.h"
#include "Platform/PrivateFiles.h"

#include <QDirIterator>
#include <QFile>

PrivateDiskCache::PrivateDiskCache(const QString& folder, QObject* parent)
    : QNetworkDiskCache(parent)
{
    {
        // Qt makes the cache's folders as soon as it is given them.
        const OwnerOnlyUmask privateFiles;
        setCacheDirectory(folder);
    }
    constexpr QFileDevice::Permissions ownerOnlyFolder =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    QFile::setPermissions(folder, ownerOnlyFolder);
    QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry = entries.nextFileInfo();
        if (entry.isSymLink()) {
            continue;
        }
        if (entry.isDir()) {
            QFile::setPermissions(entry.filePath(), ownerOnlyFolder);
        } else {
            PrivateFiles::tightenFile(entry.filePath());
        }
    }
}

QIODevice* PrivateDiskCache::prepare(const QNetworkCacheMetaData& metaData)
{
    // Where an answer is written straight to its file, the file is made here.
    const OwnerOnlyUmask privateFiles;
    return QNetworkDiskCache::prepare(metaData);
}

void PrivateDiskCache::insert(QIODevice* device)
{
    // Where an answer is kept in memory until it is complete, the file is made here.
    const OwnerOnlyUmask privateFiles;
    QNetworkDiskCache::insert(device);
}
