// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Simulated/ScenarioParser.h"

#include <cstddef>
#include <cstdint>

// Scenario files come from users and scripts: any bytes must give a scenario or an error.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ScenarioParser::Result result = ScenarioParser::parse(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)),
        QStringLiteral("fuzz.json"));
    if (result.scenario == std::nullopt && result.error.isEmpty()) {
        __builtin_trap(); // a refusal must say why
    }
    if (result.scenario) {
        for (qsizetype i = 1; i < result.scenario->events.size(); ++i) {
            if (result.scenario->events[i - 1].at > result.scenario->events[i].at) {
                __builtin_trap(); // events are played in time order
            }
        }
    }
    return 0;
}
