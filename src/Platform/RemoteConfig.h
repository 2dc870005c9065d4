// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>

#include <QString>

/// Remotely configured values: fetched, then activated, then read by key.
class RemoteConfig
{
public:
    enum class FetchStatus { success, failure };
    /// Receives the outcome and, for a failure, why.
    using FetchCompletion = std::function<void(FetchStatus, std::optional<QString> error)>;

    virtual ~RemoteConfig() = default;

    /// Fetches the values; `completion` runs once, later, on the main thread.
    virtual void fetch(FetchCompletion completion) = 0;
    /// Makes the last fetched values the ones that `stringValue` reads.
    virtual void activate(std::function<void()> completion) = 0;
    /// The active value of `key` as text; empty when there is none.
    virtual QString stringValue(const QString& key) const = 0;
};
