// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/WindowRequest.h"

#include <cstddef>
#include <cstdint>

// A line on the window's socket, any bytes: a request that reads back as itself, or none.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<WindowRequest> request = WindowRequest::decode(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (request) {
        const std::optional<WindowRequest> again = WindowRequest::decode(request->encode());
        if (!again || again->mapDevice != request->mapDevice) {
            __builtin_trap();
        }
    }
    return 0;
}
