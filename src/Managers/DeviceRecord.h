// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QDateTime>
#include <QString>
#include <QUuid>

/// One stored record of a saved device, attribute by attribute. Any attribute may be absent in a
/// file, so each is optional; records the repository writes always have an `id`.
struct DeviceRecord
{
    std::optional<QUuid> id = {};
    std::optional<QString> name = {};
    std::optional<double> latitude = {};
    std::optional<double> longitude = {};
    std::optional<QDateTime> lastScanned = {};
    /// Metres within which the position lies, as the fix it was heard at said; 0 for an exact
    /// one. Written with every position.
    std::optional<double> accuracy = {};

    friend bool operator==(const DeviceRecord&, const DeviceRecord&) = default;
};
