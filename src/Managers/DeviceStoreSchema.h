// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QString>

class QSqlDatabase;

/// The layout of the saved-devices database, versioned in `PRAGMA user_version`, and the numbered
/// steps that bring an older file up to it.
namespace DeviceStoreSchema {

/// The version this build writes and reads.
int version();

/// Makes an open file ready for use: refuses a file that is not ours or is newer than this build,
/// switches it to a write-ahead log and runs the missing migrations. Returns the reason when the
/// file cannot be used; a refused file is left exactly as it was.
std::optional<QString> prepare(QSqlDatabase& database);

} // namespace DeviceStoreSchema
