// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Linux/RetryAfter.h"

#include <cstddef>
#include <cstdint>

// A server's Retry-After header, any bytes: a wait of its own choosing, never more than the
// parser allows, or none.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QDateTime now = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
    const std::optional<std::chrono::seconds> wait = RetryAfter::parse(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), now);
    if (wait && wait->count() < 0) {
        __builtin_trap();
    }
    return 0;
}
