// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <optional>

#include <QByteArray>
#include <QDateTime>

/// How long a server asked to be left alone by its Retry-After header.
namespace RetryAfter {

/// The wait that `value` asks for, a number of seconds or an HTTP date measured from `now`; none
/// for a header that is neither. A date already past asks for no wait.
std::optional<std::chrono::seconds> parse(const QByteArray& value, const QDateTime& now);

} // namespace RetryAfter
