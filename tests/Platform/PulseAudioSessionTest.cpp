// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Linux/PulseAudioSession.h"

#include <gtest/gtest.h>

namespace {

TEST(PulseAudioSession, PreparingForPlaybackLeavesTheEnvironmentAlone)
{
    // Other threads run by now; the role is the program's start's to set.
    constexpr const char* role = "PULSE_PROP_media.role";
    const bool wasSet = qEnvironmentVariableIsSet(role);
    const QByteArray before = qgetenv(role);
    PulseAudioSession session;
    EXPECT_TRUE(session.prepareForPlayback());
    EXPECT_EQ(qEnvironmentVariableIsSet(role), wasSet);
    EXPECT_EQ(qgetenv(role), before);
}

} // namespace
