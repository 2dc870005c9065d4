// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrivateFolder.h"

#include "Models/Localizable.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace PrivateFolder {

namespace {

/// Closes the descriptor it holds.
struct Descriptor
{
    explicit Descriptor(int fd)
        : fd(fd)
    {}
    ~Descriptor()
    {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    const int fd;
};

bool othersMayWrite(const struct stat& info)
{
    return info.st_mode & (S_IWGRP | S_IWOTH);
}

/// The first folder above `folder` (a canonical path) that others than the user and the system
/// may change, if any.
std::optional<QString> unsafeParent(const QString& folder)
{
    for (QDir parent(folder); parent.cdUp();) {
        const QString path = parent.absolutePath();
        struct stat info = {};
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
            return path;
        }
        const bool trustedOwner = info.st_uid == ::geteuid() || info.st_uid == 0;
        // The sticky bit (/tmp) lets others make entries, but not rename or remove ours.
        if (!trustedOwner || (othersMayWrite(info) && !(info.st_mode & S_ISVTX))) {
            return path;
        }
        if (parent.isRoot()) {
            break;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<Refusal> prepare(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat link = {};
    if (::lstat(native.constData(), &link) != 0) {
        if (errno != ENOENT || !QDir().mkpath(QFileInfo(path).absolutePath())) {
            return Refusal{Refusal::cannotCreate};
        }
        // Made with its mode: never open to others, not even for a moment.
        if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
            return Refusal{Refusal::cannotCreate};
        }
        if (::lstat(native.constData(), &link) != 0) {
            return Refusal{Refusal::cannotCreate};
        }
    }
    // Whoever owns a link can point it elsewhere later.
    if (S_ISLNK(link.st_mode) && link.st_uid != ::geteuid() && link.st_uid != 0) {
        return Refusal{Refusal::otherOwner};
    }
    // The folder the user's own link leads to; from here on, no link is followed.
    const QString real = QFileInfo(path).canonicalFilePath();
    if (real.isEmpty()) {
        return Refusal{Refusal::cannotCreate};
    }
    if (std::optional<QString> parent = unsafeParent(real)) {
        return Refusal{Refusal::unsafeParent, *parent};
    }
    const Descriptor folder(::open(QFile::encodeName(real).constData(),
                                   O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat info = {};
    if (folder.fd < 0 || ::fstat(folder.fd, &info) != 0) {
        return Refusal{Refusal::cannotCreate};
    }
    if (info.st_uid != ::geteuid()) {
        return Refusal{Refusal::otherOwner};
    }
    if (othersMayWrite(info)) {
        return Refusal{Refusal::writableByOthers};
    }
    // The user's own, made before files were kept private, or under a loose umask. Changed
    // through the folder opened above, never through a path that could be swapped meanwhile.
    if ((info.st_mode & 07777) != 0700 && ::fchmod(folder.fd, 0700) != 0) {
        return Refusal{Refusal::cannotCreate};
    }
    return std::nullopt;
}

QString message(const Refusal& refusal, const QString& path)
{
    switch (refusal.kind) {
    case Refusal::otherOwner:
        return Localizable::text("folder.otherOwner").arg(path);
    case Refusal::writableByOthers:
        return Localizable::text("folder.writableByOthers").arg(path);
    case Refusal::unsafeParent:
        return Localizable::text("folder.unsafeParent").arg(path, refusal.parent);
    case Refusal::cannotCreate:
        break;
    }
    return Localizable::text("folder.cannotCreate").arg(path);
}

} // namespace PrivateFolder
