// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrivateFiles.h"

#include <QFile>
#include <QFileInfo>

namespace PrivateFiles {

namespace {

constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions beyondOwnerOnly =
    QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup |
    QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther |
    QFileDevice::ExeOther;

} // namespace

bool ensureFile(const QString& path)
{
    // Made with its mode, never created first and narrowed after: nobody opens it in between.
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly)) {
        return true;
    }
    tightenFile(path);
    return QFileInfo(path).isFile();
}

void tightenFile(const QString& path)
{
    const QFileInfo info(path);
    // A link is not followed: what it points to may be anyone's.
    if (info.isSymLink() || !info.isFile()) {
        return;
    }
    const QFileDevice::Permissions now = info.permissions();
    if (now & beyondOwnerOnly) {
        QFile::setPermissions(path, now & ownerOnly);
    }
}

} // namespace PrivateFiles
