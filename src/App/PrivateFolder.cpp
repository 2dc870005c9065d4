// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrivateFolder.h"

#include "Models/Localizable.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace PrivateFolder {

std::optional<Refusal> prepare(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat link = {};
    if (::lstat(native.constData(), &link) != 0) {
        if (errno != ENOENT || !QDir().mkpath(QFileInfo(path).absolutePath())) {
            return Refusal::cannotCreate;
        }
        // Made with its mode: never open to others, not even for a moment.
        if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
            return Refusal::cannotCreate;
        }
        if (::lstat(native.constData(), &link) != 0) {
            return Refusal::cannotCreate;
        }
    }
    // Whoever owns a link can point it elsewhere later.
    if (S_ISLNK(link.st_mode) && link.st_uid != ::geteuid() && link.st_uid != 0) {
        return Refusal::otherOwner;
    }
    struct stat folder = {};
    if (::stat(native.constData(), &folder) != 0 || !S_ISDIR(folder.st_mode)) {
        return Refusal::cannotCreate;
    }
    if (folder.st_uid != ::geteuid()) {
        return Refusal::otherOwner;
    }
    if (folder.st_mode & (S_IWGRP | S_IWOTH)) {
        return Refusal::writableByOthers;
    }
    // The user's own, made before files were kept private, or under a loose umask.
    if ((folder.st_mode & 07777) != 0700 && ::chmod(native.constData(), 0700) != 0) {
        return Refusal::cannotCreate;
    }
    return std::nullopt;
}

QString message(Refusal refusal, const QString& path)
{
    switch (refusal) {
    case Refusal::otherOwner:
        return Localizable::text("folder.otherOwner").arg(path);
    case Refusal::writableByOthers:
        return Localizable::text("folder.writableByOthers").arg(path);
    case Refusal::cannotCreate:
        break;
    }
    return Localizable::text("folder.cannotCreate").arg(path);
}

} // namespace PrivateFolder
