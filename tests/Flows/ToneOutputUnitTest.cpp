// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Flows/SpeakerTest/ToneOutputUnit.h"

#include "ConsoleCapture.h"
#include "Platform/Simulated/InMemoryAudioOutputUnit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include <gtest/gtest.h>

// Allocations made on this thread while `countAllocations` is set, counted by the program's own
// operator new: the render function must make none.
namespace {
// The flag is off except around the code being measured, so the allocations of the tests and of
// their failure messages are left out. Being thread-local, both variables also need no lock.
thread_local bool countAllocations = false;
thread_local int allocations = 0;

// All the replaced forms of `new` below end here, so one place does the counting and all memory
// comes from `malloc`, which matches the `free` in each `delete`.
void* allocate(std::size_t size)
{
    if (countAllocations) {
        ++allocations;
    }
    // `malloc(0)` may return null, which would look like a lack of memory. Asking for one byte
    // instead gives a zero-sized `new` the non-null pointer it must return.
    if (void* memory = std::malloc(size ? size : 1)) {
        return memory;
    }
    throw std::bad_alloc();
}
} // namespace

// These replacements hold for the whole test program, not just for this test's own code, so an
// allocation inside the library or Qt on the same thread is counted as well.
void* operator new(std::size_t size)
{
    return allocate(size);
}
void* operator new[](std::size_t size)
{
    return allocate(size);
}
// The nothrow forms report failure as null, so the exception from `allocate` has to be caught
// here. Escaping from a noexcept function it would end the program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
// A null pointer needs no check, since `free` ignores it.
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory) noexcept
{
    std::free(memory);
}
// The sized forms can drop the size, because `free` does not need it.
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}
// The language calls this form when a constructor throws during a `new (std::nothrow)`, so it has
// to be paired with the same `free`.
void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}

namespace {

/// Interleaved stereo frames.
using Frames = std::vector<std::int16_t>;

// Calls the static render function on a generator whose unit was not started. The tests set the
// frequency, amplitude and remaining frames by hand and then look at the samples and at what
// render changed in the generator.
class ToneRender : public ::testing::Test
{
protected:
    /// Renders `frameCount` frames into a buffer of `bufferFrames` frames (the same by default).
    Frames render(int frameCount, int bufferFrames = -1)
    {
        // Each frame has a left and a right sample, so 512 frames need 1024 samples. The filler is
        // not zero, so a sample that render left alone can be told from written silence.
        Frames samples(static_cast<std::size_t>(bufferFrames < 0 ? frameCount : bufferFrames) * 2,
                       0x5555);
        // The buffer's size is given in bytes: 512 frames * 2 samples * 2 bytes = 2048.
        const AudioBuffer buffer{samples.data(), samples.size() * sizeof(std::int16_t)};
        ToneOutputUnit::render(tone, frameCount, std::span(&buffer, 1));
        return samples;
    }

    static std::int16_t largest(const Frames& samples)
    {
        // The samples must not be empty, as there would be no largest one to read.
        return *std::max_element(samples.begin(), samples.end());
    }

    // This is also true for no samples at all, so tests of a stopped unit check for an empty
    // result instead.
    static bool silent(const Frames& samples)
    {
        return std::all_of(samples.begin(), samples.end(), [](std::int16_t s) { return s == 0; });
    }

    InMemoryAudioSession session;
    InMemoryAudioOutputUnitFactory units{session};
    ToneOutputUnit tone{units};
};

TEST_F(ToneRender, StartsWithItsInitialValuesAndNoUnit)
{
    EXPECT_EQ(tone.auAudioUnit(), nullptr);
    EXPECT_FALSE(tone.audioRunning());
    EXPECT_EQ(tone.sampleRate.load(), 44100.0);
    EXPECT_EQ(tone.f0.load(), 880.0);
    EXPECT_EQ(tone.v0.load(), 16383.0);
    EXPECT_EQ(tone.toneCount.load(), 0);
    EXPECT_EQ(tone.phY.load(), 0.0);
    // Making a generator creates no audio unit. That waits until the first `startOutput`.
    EXPECT_TRUE(units.created.empty());
}

TEST_F(ToneRender, AdvancesThePhaseByTheIncrementOf1000HzAndStartsAtZero)
{
    tone.f0 = 1000;
    // The count starts at 0, which means silence, so a test has to set it for anything to sound.
    tone.toneCount = 1;
    const Frames samples = render(1);
    EXPECT_EQ(samples[0], 0) << "sin 0 plus 0.5, truncated";
    EXPECT_EQ(samples[1], 0);
    EXPECT_NEAR(tone.phY.load(), 0.142476, 1e-6);
    // The sample is taken before the phase moves on. One frame adds the frequency times two pi
    // over the sample rate, here about 0.1425, so a wave of 1000 Hz takes 44.1 frames.
    EXPECT_DOUBLE_EQ(tone.phY.load(), 1000 * ToneOutputUnit::twoPi / 44100);
}

TEST_F(ToneRender, WritesTheSameSampleLeftAndRightAlongTheSine)
{
    tone.f0 = 1000;
    tone.v0 = 10000;
    tone.toneCount = 64;
    const Frames samples = render(64);
    const double delta = 1000 * ToneOutputUnit::twoPi / 44100;
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(samples[2 * i], samples[2 * i + 1]) << i;
        // The 64 frames cover more than one wave, so the phase wraps once on the way. The samples
        // must still equal those computed from an unwrapped angle.
        EXPECT_EQ(samples[2 * i], std::int16_t(10000 * std::sin(i * delta) + 0.5)) << i;
    }
}

TEST_F(ToneRender, ReachesAtMost32766WithThatAmplitudeAnd32767Above)
{
    tone.f0 = 1000;
    tone.v0 = 32766;
    // The count is set before each render, because the first one uses up all 44100 frames.
    tone.toneCount = 44100;
    EXPECT_EQ(largest(render(44100)), 32766);

    tone.v0 = 40000;
    tone.toneCount = 44100;
    const Frames loud = render(44100);
    EXPECT_EQ(largest(loud), 32767);
    // An amplitude of 40000 is limited to 32767 so that a sample fits 16 bits. The added half then
    // makes the two ends differ: 32767.5 is cut to 32767 and -32766.5 to -32766.
    EXPECT_EQ(*std::min_element(loud.begin(), loud.end()), -32766);
}

// The value of amplitude times sine before rounding, and the sample it must become.
struct RoundingCase
{
    const char* label;
    double product;
    std::int16_t expected;
};

class ToneSample : public ::testing::TestWithParam<RoundingCase>
{};

// For example, -1.6 + 0.5 = -1.1 is cut to -1, and -1.2 + 0.5 = -0.7 is cut to 0. Rounding down
// instead would give -2 and -1.
TEST_P(ToneSample, AddsAHalfThenTruncatesTowardZero)
{
    const RoundingCase& c = GetParam();
    // An amplitude of 2 and the phase whose sine gives the product.
    const double phase = ToneOutputUnit::twoPi + std::asin(c.product / 2);
    EXPECT_EQ(ToneOutputUnit::sample(2, phase), c.expected);

    InMemoryAudioSession session;
    InMemoryAudioOutputUnitFactory units{session};
    ToneOutputUnit tone{units};
    tone.v0 = 2;
    tone.phY = phase;
    tone.toneCount = 1;
    // The frame starts with 99, so the row that expects 0 shows that the zero was really written.
    std::int16_t frame[2] = {99, 99};
    const AudioBuffer buffer{frame, sizeof frame};
    ToneOutputUnit::render(tone, 1, std::span(&buffer, 1));
    EXPECT_EQ(frame[0], c.expected);
    EXPECT_EQ(frame[1], c.expected);
}

INSTANTIATE_TEST_SUITE_P(Products, ToneSample,
                         ::testing::Values(RoundingCase{"minus 1.2", -1.2, 0},
                                           RoundingCase{"minus 1.6", -1.6, -1},
                                           RoundingCase{"plus 1.2", 1.2, 1},
                                           RoundingCase{"plus 1.6", 1.6, 2}),
                         LabelName());

TEST_F(ToneRender, PlaysAShortToneForAWholeBufferThenFallsSilentCountingPastZero)
{
    tone.f0 = 1000;
    tone.v0 = 32766;
    tone.toneCount = 100;
    const Frames first = render(512);
    // Whether to sound is decided once for each buffer, and all its frames are then counted: 100 -
    // 512 = -412.
    EXPECT_EQ(tone.toneCount.load(), -412);
    // The whole buffer sounds, beyond the 100 frames too.
    EXPECT_NE(first[2 * 511], 0);
    // The samples from frame 400 on are looked at alone, to show that the tone stays loud well
    // after its 100 frames.
    EXPECT_GT(largest(Frames(first.begin() + 2 * 400, first.end())), 30000);
    const double phase = tone.phY.load();

    for (int i = 0; i < 3; ++i) {
        // Any count of zero or less gives silence, so the negative count needs no reset. Neither
        // it nor the phase moves meanwhile.
        EXPECT_TRUE(silent(render(512))) << i;
    }
    EXPECT_EQ(tone.toneCount.load(), -412) << "silence does not count";
    EXPECT_EQ(tone.phY.load(), phase);
}

TEST_F(ToneRender, KeepsThePhaseBetweenBuffersAndTones)
{
    tone.f0 = 440;
    tone.v0 = 20000;
    tone.toneCount = 1024;
    const Frames whole = render(1024);
    ToneOutputUnit other{units};
    other.f0 = 440;
    other.v0 = 20000;
    other.toneCount = 1024;
    Frames parts;
    for (int i = 0; i < 4; ++i) {
        Frames part(512, 0);
        const AudioBuffer buffer{part.data(), part.size() * sizeof(std::int16_t)};
        ToneOutputUnit::render(other, 256, std::span(&buffer, 1));
        parts.insert(parts.end(), part.begin(), part.end());
    }
    // Four buffers of 256 frames must equal one of 1024 exactly. A phase that started again with
    // each buffer would break the wave at every boundary and be heard as clicks.
    EXPECT_EQ(parts, whole);

    // A new tone goes on from where the last one ended.
    const double end = other.phY.load();
    // The tone ended with the count at 0. One more frame is enough to show where the next tone
    // begins.
    other.toneCount = 1;
    std::int16_t frame[2] = {};
    const AudioBuffer buffer{frame, sizeof frame};
    ToneOutputUnit::render(other, 1, std::span(&buffer, 1));
    EXPECT_EQ(frame[0], ToneOutputUnit::sample(20000, end));
    // The stored phase is kept within one turn, so it does not grow however long a tone plays.
    EXPECT_GE(end, 0.0);
    EXPECT_LE(end, ToneOutputUnit::twoPi);
}

TEST_F(ToneRender, AnAmplitudeOfZeroIsSilentAndDoesNotCountDown)
{
    tone.v0 = 0;
    tone.toneCount = 1000;
    EXPECT_TRUE(silent(render(512)));
    // An amplitude of 0 is handled like no tone at all: the remaining frames are kept, and the
    // phase stays where it was.
    EXPECT_EQ(tone.toneCount.load(), 1000);
    EXPECT_EQ(tone.phY.load(), 0.0);
}

struct NyquistCase
{
    const char* label;
    double hz;
    bool sounds;
};

// The parameter comes through the separate interface, because `TestWithParam` would bring in a
// second `Test` base beside the one from `ToneRender`.
class ToneNyquist : public ToneRender, public ::testing::WithParamInterface<NyquistCase>
{};

// Half of 44100 is 22050 Hz, and that frequency itself is already silent. Sampled at this rate,
// 25000 Hz would otherwise be heard as 44100 - 25000 = 19100 Hz.
TEST_P(ToneNyquist, AToneFromHalfTheSampleRateOnIsSilentInsteadOfALowerOne)
{
    tone.f0 = GetParam().hz;
    tone.v0 = 32766;
    tone.toneCount = 512;
    EXPECT_EQ(!silent(render(512)), GetParam().sounds);
}

INSTANTIATE_TEST_SUITE_P(Frequencies, ToneNyquist,
                         ::testing::Values(NyquistCase{"22000 Hz", 22000, true},
                                           NyquistCase{"22050 Hz", 22050, false},
                                           NyquistCase{"25000 Hz", 25000, false}),
                         LabelName());

TEST_F(ToneRender, ZeroHertzIsAConstantSample)
{
    tone.f0 = 0;
    tone.v0 = 32766;
    tone.toneCount = 512;
    const Frames samples = render(512);
    EXPECT_TRUE(silent(samples)) << "sin 0 everywhere";
    // The samples look like those of a stopped tone, but the count shows the difference: 0 Hz is
    // rendered as a tone and uses up its 512 frames.
    EXPECT_EQ(tone.toneCount.load(), 0);
}

TEST_F(ToneRender, SkipsTheFramesThatDoNotFitTheBufferButMovesThePhase)
{
    tone.f0 = 1000;
    tone.v0 = 30000;
    tone.toneCount = 512;
    Frames samples(2 * 512, 0x5555);
    // Room for 100 frames only.
    const AudioBuffer buffer{samples.data(), 100 * 4};
    ToneOutputUnit::render(tone, 512, std::span(&buffer, 1));
    // Frame 99 is the last that fits in the 400 bytes. From frame 100 on the filler must be
    // untouched, since writing there would overrun a real buffer.
    EXPECT_NE(samples[2 * 99], 0x5555);
    EXPECT_EQ(samples[2 * 100], 0x5555);
    EXPECT_EQ(samples[2 * 511 + 1], 0x5555);
    EXPECT_EQ(tone.toneCount.load(), 0);
    // The phase moves by all 512 frames, not just the 100 written, so the wave stays in step with
    // time. The tolerance allows for adding the increment 512 times.
    EXPECT_NEAR(tone.phY.load(),
                std::fmod(512 * 1000 * ToneOutputUnit::twoPi / 44100, ToneOutputUnit::twoPi), 1e-9);
}

TEST_F(ToneRender, DoesNothingWithoutABufferAndZeroesAWholeSilentBuffer)
{
    tone.toneCount = 100;
    // With no buffer there is nothing to play into, so the remaining frames must not be used up.
    ToneOutputUnit::render(tone, 512, {});
    EXPECT_EQ(tone.toneCount.load(), 100);

    tone.toneCount = 0;
    // Silence fills the buffer's whole size, more than the frames asked for.
    Frames samples(2 * 512, 0x5555);
    const AudioBuffer buffer{samples.data(), samples.size() * sizeof(std::int16_t)};
    ToneOutputUnit::render(tone, 10, std::span(&buffer, 1));
    EXPECT_TRUE(silent(samples));
}

TEST_F(ToneRender, AllocatesNothing)
{
    tone.f0 = 1000;
    tone.v0 = 32766;
    tone.toneCount = 44100;
    // The buffer is made before counting begins, as the vector allocates its own memory.
    Frames samples(2 * 512);
    const AudioBuffer buffer{samples.data(), samples.size() * sizeof(std::int16_t)};
    // The counter itself counts: an allocation here is seen.
    countAllocations = true;
    allocations = 0;
    delete new int(1);
    // The control count is saved here and checked after counting has ended, as the checks
    // themselves may allocate.
    const int control = allocations;
    allocations = 0;
    for (int i = 0; i < 100; ++i) {
        ToneOutputUnit::render(tone, 512, std::span(&buffer, 1));
    }
    countAllocations = false;
    EXPECT_EQ(control, 1);
    EXPECT_EQ(allocations, 0);
}

TEST_F(ToneRender, TheInstalledCallbackAllocatesNothingEither)
{
    // The start comes before the values are set, because it puts the count back to 0 and would
    // wipe out the tone.
    tone.startOutput();
    ASSERT_TRUE(tone.audioRunning());
    tone.f0 = 1000;
    tone.v0 = 32766;
    tone.toneCount = 44100;
    // This is the function that the started unit was given, so the call also covers whatever the
    // generator wraps around its render function.
    const AudioOutputUnit::RenderCallback& callback = units.last()->provider;
    ASSERT_TRUE(callback);
    Frames samples(2 * 512);
    const AudioBuffer buffer{samples.data(), samples.size() * sizeof(std::int16_t)};
    countAllocations = true;
    allocations = 0;
    callback(512, std::span(&buffer, 1));
    countAllocations = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(tone.toneCount.load(), 44100 - 512);
}

class ToneOutput : public ToneRender
{};

TEST_F(ToneOutput, StartsTheUnitSilentOnceAndASecondStartDoesNothing)
{
    // A count left from before the start must be cleared, or the unit would sound at once.
    tone.toneCount = 500;
    tone.startOutput();
    ASSERT_EQ(units.created.size(), 1u);
    const InMemoryOutputUnitRecord& unit = *units.last();
    EXPECT_TRUE(tone.audioRunning());
    EXPECT_EQ(tone.auAudioUnit(), tone.auAudioUnit());
    ASSERT_TRUE(unit.format);
    EXPECT_EQ(unit.format->sampleRate, 44100.0);
    EXPECT_EQ(unit.format->channels, 2);
    // Two channels of 16 bits make 4 bytes a frame, the layout that render writes.
    EXPECT_EQ(unit.format->bytesPerFrame(), 4);
    EXPECT_TRUE(unit.outputEnabled);
    EXPECT_EQ(unit.allocations, 1);
    EXPECT_EQ(unit.hardwareStarts, 1);
    EXPECT_EQ(tone.toneCount.load(), 0) << "started silent";
    EXPECT_TRUE(silent(units.render(256)));

    tone.toneCount = 1000;
    // Starting while running has to return early: going through the start again would reset the
    // count of 1000 and cut off the tone.
    tone.startOutput();
    EXPECT_EQ(unit.hardwareStarts, 1);
    EXPECT_EQ(unit.allocations, 1);
    EXPECT_EQ(tone.toneCount.load(), 1000) << "the second start leaves the tone alone";
    EXPECT_EQ(units.created.size(), 1u);
}

TEST_F(ToneOutput, StopsAndStartsAgainOnTheSameUnit)
{
    tone.stopOutput();
    EXPECT_FALSE(tone.audioRunning()) << "stopping a stopped generator does nothing";
    tone.startOutput();
    AudioOutputUnit* const unit = tone.auAudioUnit();
    tone.f0 = 1000;
    tone.v0 = 32766;
    tone.toneCount = 44100;
    EXPECT_FALSE(silent(units.render(512)));
    tone.stopOutput();
    EXPECT_FALSE(tone.audioRunning());
    EXPECT_FALSE(units.last()->running);
    // A stopped unit does not ask for samples, so the result is empty rather than filled with
    // zeros.
    EXPECT_TRUE(units.render(512).empty());

    tone.startOutput();
    EXPECT_TRUE(tone.audioRunning());
    EXPECT_EQ(tone.auAudioUnit(), unit);
    EXPECT_EQ(units.last()->hardwareStarts, 2);
    EXPECT_EQ(units.created.size(), 1u);
    // The tone of 44100 frames had played just 512 when it was stopped. The rest must not sound
    // after the restart.
    EXPECT_TRUE(silent(units.render(512))) << "each start is silent";
}

TEST_F(ToneOutput, ACreationThatFailsIsPrintedAndTriedAgain)
{
    units.createError = QStringLiteral("no audio unit");
    {
        const ConsoleCapture console;
        tone.startOutput();
        EXPECT_EQ(console.lines(),
                  QStringList{QStringLiteral("The tone cannot be played: no audio unit")});
    }
    EXPECT_FALSE(tone.audioRunning());
    // No unit is kept after the failure, and that is what makes the next start create one.
    EXPECT_EQ(tone.auAudioUnit(), nullptr);

    units.createError.clear();
    tone.startOutput();
    EXPECT_TRUE(tone.audioRunning());
    EXPECT_NE(tone.auAudioUnit(), nullptr);
}

TEST_F(ToneOutput, AFormatThatFailsIsPrintedAndTheNextStartMakesANewUnit)
{
    // The factory's first unit refuses its format.
    struct FailingFormat : AudioOutputUnitFactory
    {
        explicit FailingFormat(InMemoryAudioOutputUnitFactory& inner)
            : inner(inner)
        {}
        std::unique_ptr<AudioOutputUnit> create(QString* error) override
        {
            std::unique_ptr<AudioOutputUnit> unit = inner.create(error);
            if (inner.created.size() == 1) {
                inner.last()->formatError = QStringLiteral("bad format");
            }
            return unit;
        }
        InMemoryAudioOutputUnitFactory& inner;
    } failing(units);
    ToneOutputUnit failingTone(failing);
    {
        const ConsoleCapture console;
        failingTone.startOutput();
        EXPECT_EQ(console.lines(),
                  QStringList{QStringLiteral("The tone cannot be played: bad format")});
    }
    EXPECT_FALSE(failingTone.audioRunning());
    EXPECT_EQ(failingTone.auAudioUnit(), nullptr);
    // A unit that refused its format is given up and not reused, so the next start creates a
    // second one and has to install the callback on that too.
    EXPECT_TRUE(units.created.front()->released);

    failingTone.startOutput();
    EXPECT_TRUE(failingTone.audioRunning());
    ASSERT_EQ(units.created.size(), 2u);
    EXPECT_TRUE(units.last()->provider) << "the new unit renders the tone";
}

struct StartFailure
{
    const char* label;
    // A pointer to the record's error field lets one test body make either step fail.
    QString InMemoryOutputUnitRecord::*error;
};

class ToneStartFailure : public ToneRender, public ::testing::WithParamInterface<StartFailure>
{};

TEST_P(ToneStartFailure, IsPrintedLeavesItStoppedAndTheNextStartTriesAgain)
{
    // The unit is created by a first start, because its record has to exist before an error can be
    // put into it. The failure then meets a start on a unit that is already set up.
    tone.startOutput();
    tone.stopOutput();
    InMemoryOutputUnitRecord& unit = *units.last();
    unit.*GetParam().error = QStringLiteral("the hardware is busy");
    {
        const ConsoleCapture console;
        tone.startOutput();
        EXPECT_EQ(console.lines(),
                  QStringList{QStringLiteral("The tone cannot be played: the hardware is busy")});
    }
    EXPECT_FALSE(tone.audioRunning());
    unit.*GetParam().error = QString();
    tone.startOutput();
    EXPECT_TRUE(tone.audioRunning());
    // After these failures the unit is kept and tried again, unlike after a refused format, so
    // there is still just one.
    EXPECT_EQ(units.created.size(), 1u);
}

// Allocating comes before starting the hardware, and a failure in either must leave the generator
// stopped and print the same line.
INSTANTIATE_TEST_SUITE_P(
    Steps, ToneStartFailure,
    ::testing::Values(StartFailure{"allocate", &InMemoryOutputUnitRecord::allocateError},
                      StartFailure{"start", &InMemoryOutputUnitRecord::startError}),
    LabelName());

} // namespace
