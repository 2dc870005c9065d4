// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Linux/NominatimGeocoder.h"

#include <cstddef>
#include <cstdint>

// The geocoding service's answer, any bytes: places, or why there are none.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto [places, error] = NominatimGeocoder::parse(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!places.isEmpty() && error) {
        __builtin_trap();
    }
    return 0;
}
