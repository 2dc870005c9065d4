// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QString>

/// A folder for the user's data that nobody else can read or change: made 0700, or made 0700
/// when it is the user's own already. A folder that another user owns, or that others may
/// write to, is refused: whoever can change it can swap the files in it for their own. So is one
/// below a folder that others may change (owned by another user than the user or root, or
/// writable by others without the sticky bit of /tmp): they could swap the folder itself.
namespace PrivateFolder {

struct Refusal
{
    enum Kind { cannotCreate, otherOwner, writableByOthers, unsafeParent };
    Kind kind;
    /// With `unsafeParent`: the folder above that others may change.
    QString parent = {};
};

/// Prepares `path` (missing parents are made as usual); what is wrong with it, if anything.
std::optional<Refusal> prepare(const QString& path);

/// Why `path` is not used, for the person who chose it.
QString message(const Refusal& refusal, const QString& path);

} // namespace PrivateFolder
