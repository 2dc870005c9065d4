#include "Flows/Details/SignalGraph.h"
#include "Flows/Details/SignalGuide.h"
#include "Models/SignalFollower.h"

#include <random>
#include <vector>

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

// The find screen follows its device at every advertisement, up to twenty a second: the smoothed
// signal, the trend and the history are updated each time (budget: 1 µs), and the graph of the
// last minute is drawn again (budget: 2 ms).

namespace {

/// A device heard twenty times a second under noise, from a fixed seed.
std::vector<int> noisySignal(std::size_t count)
{
    std::mt19937 random(1234);
    std::normal_distribution<double> noise(-70.0, 6.0);
    std::vector<int> values(count);
    for (int& value : values) {
        value = static_cast<int>(noise(random));
    }
    return values;
}

} // namespace

static void BM_FollowerPerAdvertisement(benchmark::State& state)
{
    const std::vector<int> values = noisySignal(4096);
    SignalFollower follower;
    double t = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        follower.hear(t, values[i]);
        t += 0.05;
        i = (i + 1) % values.size();
        benchmark::DoNotOptimize(follower.direction());
    }
}
BENCHMARK(BM_FollowerPerAdvertisement);

static void BM_SignalGraphPaintMinuteAt20PerSecond(benchmark::State& state)
{
    double now = 0;
    SignalGuide guide([&now] { return now; });
    const std::vector<int> values = noisySignal(1200);
    for (const int value : values) {
        guide.hear(value);
        now += 0.05;
    }
    // The size the graph has on a phone-sized find screen, at twice the pixels.
    SignalGraph graph;
    graph.setSize(QSizeF(338, 120));
    graph.setGuide(&guide);
    QImage image(676, 240, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.scale(2, 2);
        graph.paint(&painter);
    }
}
BENCHMARK(BM_SignalGraphPaintMinuteAt20PerSecond)->Unit(benchmark::kMicrosecond);
