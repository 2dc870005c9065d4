// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Models/Device.h"
#include "Models/DistanceText.h"
#include "Models/LastSeenText.h"

#include <benchmark/benchmark.h>

// The scan list formats every row once a second: kind, distance and last-seen text per device.

static void BM_DeviceKind(benchmark::State& state)
{
    const Device device(QUuid::createUuid(), QStringLiteral("Bluetooth Speaker"), -60, {}, 0,
                        QStringLiteral("Bluetooth Speaker"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(device.kind());
    }
}
BENCHMARK(BM_DeviceKind);

static void BM_ListDistanceText(benchmark::State& state)
{
    const Device device(QUuid::createUuid(), QStringLiteral("Buds"), -75);
    for (auto _ : state) {
        benchmark::DoNotOptimize(listDistanceText(device, DistanceType::feet));
    }
}
BENCHMARK(BM_ListDistanceText);

static void BM_TimeAgoText(benchmark::State& state)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime seen = now.addDays(-40).addSecs(-3700);
    for (auto _ : state) {
        benchmark::DoNotOptimize(timeAgoText(seen, now));
    }
}
BENCHMARK(BM_TimeAgoText);
