// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Flows/SpeakerTest/ToneOutputUnit.h"

#include <chrono>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <vector>

#include <benchmark/benchmark.h>

// The speaker test's tone is made as it plays: rendering a second of it must cost a small part
// of a second, and no more than a general tool such as sox takes to make the same tone.

extern char** environ;

namespace {

constexpr int sampleRate = 44100;

/// A generator that renders without an output unit.
class RenderOnly final : public AudioOutputUnitFactory
{
public:
    std::unique_ptr<AudioOutputUnit> create(QString*) override { return nullptr; }
};

double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

/// Renders `seconds` of a 1000 Hz tone at the test screen's amplitude in buffers of
/// `bufferFrames` frames.
void renderSeconds(ToneOutputUnit& tone, std::vector<std::int16_t>& samples, int bufferFrames,
                   int seconds)
{
    const AudioBuffer buffer{samples.data(), samples.size() * sizeof(std::int16_t)};
    tone.toneCount.store(sampleRate * seconds);
    for (int done = 0; done < sampleRate * seconds; done += bufferFrames) {
        ToneOutputUnit::render(tone, bufferFrames, std::span(&buffer, 1));
    }
    benchmark::DoNotOptimize(samples.data());
}

/// The processor time sox takes to make `seconds` of the same tone, 16-bit stereo at 44100
/// Hz, written to nowhere; none when it could not run.
std::optional<double> soxCpuSeconds(int seconds)
{
    const std::string length = std::to_string(seconds);
    std::vector<std::string> arguments = {"sox",  "-D",    "-V1",       "-n",
                                          "-r",   "44100", "-c",        "2",
                                          "-b",   "16",    "-e",        "signed-integer",
                                          "-t",   "raw",   "/dev/null", "synth",
                                          length, "sine",  "1000"};
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "sox", nullptr, nullptr, argv.data(), environ) != 0) {
        return std::nullopt;
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    const auto seconds_of = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds_of(usage.ru_utime) + seconds_of(usage.ru_stime);
}

} // namespace

/// One second of the tone, in buffers of the size given (Qt's PulseAudio sink asks for 882
/// frames at a time, 20 ms): the time of an iteration is the cost of a second of audio.
static void BM_ToneRenderOneSecond(benchmark::State& state)
{
    RenderOnly units;
    ToneOutputUnit tone(units);
    tone.f0.store(1000);
    tone.v0.store(32766);
    const int bufferFrames = int(state.range(0));
    std::vector<std::int16_t> samples(std::size_t(bufferFrames) * 2);
    for (auto _ : state) {
        renderSeconds(tone, samples, bufferFrames, 1);
    }
}
BENCHMARK(BM_ToneRenderOneSecond)->Arg(512)->Arg(882)->Unit(benchmark::kMicrosecond);

/// The render function and sox side by side, in processor time per second of audio: sox's
/// cost is the difference between a long and a short tone, so its start-up does not count.
static void BM_ToneAgainstSox(benchmark::State& state)
{
    RenderOnly units;
    ToneOutputUnit tone(units);
    tone.f0.store(1000);
    tone.v0.store(32766);
    std::vector<std::int16_t> samples(882 * 2);
    constexpr int shortTone = 1;
    constexpr int longTone = 21;
    double toneSeconds = 0;
    double soxSeconds = 0;
    for (auto _ : state) {
        const double start = threadCpuSeconds();
        renderSeconds(tone, samples, 882, longTone - shortTone);
        const double rendered = threadCpuSeconds() - start;
        const std::optional<double> soxLong = soxCpuSeconds(longTone);
        const std::optional<double> soxShort = soxCpuSeconds(shortTone);
        if (!soxLong || !soxShort) {
            state.SkipWithError("sox could not run");
            return;
        }
        toneSeconds += rendered;
        soxSeconds += *soxLong - *soxShort;
        state.SetIterationTime(rendered / (longTone - shortTone));
    }
    const double audioSeconds = double(state.iterations()) * (longTone - shortTone);
    state.counters["tone_us_per_audio_s"] = 1e6 * toneSeconds / audioSeconds;
    state.counters["sox_us_per_audio_s"] = 1e6 * soxSeconds / audioSeconds;
    state.counters["tone_to_sox"] = toneSeconds / soxSeconds;
    state.counters["tone_realtime_percent"] = 100 * toneSeconds / audioSeconds;
}
BENCHMARK(BM_ToneAgainstSox)->UseManualTime()->Iterations(5)->Unit(benchmark::kMicrosecond);
