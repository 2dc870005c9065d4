// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Managers/SeparationPolicy.h"

#include "TestSupport.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Standing = SeparationPolicy::Standing;
using Time = SeparationPolicy::Time;

const QUuid device(0xa0000000, 0, 0x4000, 0x80, 0, 0, 0, 0, 0, 0, 1);
const QUuid someoneElse(0xb0000000, 0, 0x4000, 0x80, 0, 0, 0, 0, 0, 0, 2);

Time seconds(double s)
{
    return Time(static_cast<Time::rep>(s * 1000));
}

/// One thing that happens, at `at` seconds.
struct Step
{
    enum Kind { fix, lookStarts, lookStops, healthy, unhealthy, heardSomeone, heardIt };
    double at;
    Kind kind;
    /// For a fix: metres from where the device was last heard, and the fix's accuracy.
    double metres = 0;
    std::optional<double> accuracy = std::nullopt;
};

Step fixAt(double at, double metres, std::optional<double> accuracy = std::nullopt)
{
    return Step{at, Step::fix, metres, accuracy};
}

struct PolicyCase
{
    const char* label;
    std::vector<Step> steps;
    double judgedAt;
    Standing expected;
};

class SeparationPolicyCases : public ::testing::TestWithParam<PolicyCase>
{};

// Default rules: 300 m, fixes 10 s apart, a look of 10 s.
TEST_P(SeparationPolicyCases, JudgesTheDeviceOnlyWhenPositionsAndRadioBothSaySo)
{
    SeparationPolicy policy{SeparationPolicy::Rules()};
    for (const Step& step : GetParam().steps) {
        const Time at = seconds(step.at);
        switch (step.kind) {
        case Step::fix:
            policy.fix(device, step.metres, step.accuracy, at);
            break;
        case Step::lookStarts:
        case Step::lookStops:
            policy.setLooking(step.kind == Step::lookStarts, at);
            break;
        case Step::healthy:
        case Step::unhealthy:
            policy.setRadioHealthy(step.kind == Step::healthy);
            break;
        case Step::heardSomeone:
            policy.heard(someoneElse);
            break;
        case Step::heardIt:
            policy.heard(device);
            break;
        }
    }
    EXPECT_EQ(policy.verdict(device, seconds(GetParam().judgedAt)).standing, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Walks, SeparationPolicyCases,
    ::testing::Values(
        PolicyCase{"away on two fixes 10 s apart, then a healthy burst",
                   {fixAt(0, 400),
                    fixAt(10, 400),
                    {20, Step::healthy},
                    {20, Step::lookStarts},
                    {30, Step::lookStops}},
                   30,
                   Standing::leftBehind},
        PolicyCase{"fixes less than 10 s apart",
                   {fixAt(0, 400),
                    fixAt(9.9, 400),
                    {20, Step::healthy},
                    {20, Step::lookStarts},
                    {30, Step::lookStops}},
                   60,
                   Standing::near},
        PolicyCase{"the radio looked only the half of a burst after the crossing",
                   {{-5, Step::healthy},
                    {-5, Step::lookStarts},
                    fixAt(0, 400),
                    {5, Step::lookStops},
                    fixAt(10, 400)},
                   60,
                   Standing::away},
        PolicyCase{"a whole burst from the crossing on",
                   {{0, Step::healthy},
                    {0, Step::lookStarts},
                    fixAt(0, 400),
                    {10, Step::lookStops},
                    fixAt(10, 400)},
                   10,
                   Standing::leftBehind},
        PolicyCase{"the radio heard nobody and reports itself unhealthy",
                   {fixAt(0, 400), fixAt(10, 400), {20, Step::lookStarts}, {30, Step::lookStops}},
                   60,
                   Standing::away},
        PolicyCase{"the radio heard nobody but reports itself healthy mid-burst",
                   {fixAt(0, 400),
                    fixAt(10, 400),
                    {20, Step::lookStarts},
                    {25, Step::healthy},
                    {30, Step::lookStops}},
                   30,
                   Standing::leftBehind},
        PolicyCase{"an unhealthy radio that heard someone else",
                   {fixAt(0, 400),
                    fixAt(10, 400),
                    {20, Step::lookStarts},
                    {22, Step::heardSomeone},
                    {30, Step::lookStops}},
                   30,
                   Standing::leftBehind},
        PolicyCase{"the radio heard the device itself",
                   {fixAt(0, 400),
                    fixAt(10, 400),
                    {20, Step::healthy},
                    {20, Step::lookStarts},
                    {25, Step::heardIt},
                    {30, Step::lookStops}},
                   30,
                   Standing::near},
        PolicyCase{"beyond the radius by less than the fixes' accuracy",
                   {fixAt(0, 400, 150),
                    fixAt(10, 400, 150),
                    {20, Step::healthy},
                    {20, Step::lookStarts},
                    {30, Step::lookStops}},
                   30,
                   Standing::near},
        PolicyCase{"beyond by more than the accuracy",
                   {fixAt(0, 400, 90),
                    fixAt(10, 400, 90),
                    {20, Step::healthy},
                    {20, Step::lookStarts},
                    {30, Step::lookStops}},
                   30,
                   Standing::leftBehind},
        PolicyCase{"back within the radius between the two fixes",
                   {fixAt(0, 400),
                    fixAt(5, 250),
                    fixAt(10, 400),
                    {20, Step::healthy},
                    {20, Step::lookStarts},
                    {30, Step::lookStops}},
                   30,
                   Standing::near},
        PolicyCase{"ten seconds of continuous scanning, still going",
                   {{-100, Step::healthy}, {-100, Step::lookStarts}, fixAt(0, 400), fixAt(10, 400)},
                   10,
                   Standing::leftBehind},
        PolicyCase{"continuous scanning for a moment less than ten seconds",
                   {fixAt(-20, 400), fixAt(-10, 400), {0, Step::healthy}, {0, Step::lookStarts}},
                   9.9,
                   Standing::away}),
    LabelName());

TEST(SeparationPolicy, SaysSinceWhenAndHowFarAndWhenALookUnderWayCompletes)
{
    SeparationPolicy policy{SeparationPolicy::Rules{.radius = 500}};
    policy.setRadioHealthy(true);
    policy.setLooking(true, seconds(0));
    policy.fix(device, 450, std::nullopt, seconds(3));
    EXPECT_EQ(policy.nextLookCompletion(seconds(3)), std::nullopt) << "within the radius";
    policy.fix(device, 700, std::nullopt, seconds(4));
    EXPECT_EQ(policy.nextLookCompletion(seconds(4)), seconds(14));
    policy.fix(device, 900, std::nullopt, seconds(14));
    const SeparationPolicy::Verdict verdict = policy.verdict(device, seconds(14));
    EXPECT_EQ(verdict.standing, Standing::leftBehind);
    EXPECT_EQ(verdict.since, seconds(4));
    EXPECT_EQ(verdict.distance, 900);
}

} // namespace
