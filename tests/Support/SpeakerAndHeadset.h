// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Support/PulseServer.h"

#include <string>

#include <gtest/gtest.h>

/// The sound server of an audio test program: a speaker, the default output, and a headset that
/// the server names after the device, as it does for a Bluetooth headset. It runs from before
/// the program's first test to after its last: QtMultimedia connects once, to the server it
/// finds first.
namespace SpeakerAndHeadset {

inline const QString speaker = QStringLiteral("speaker");
inline const QString headset = QStringLiteral("headset");
inline const QString speakerDescription = QStringLiteral("Built-in Speaker");
inline const QString headsetDescription = QStringLiteral("Pod Headphones");

/// The program's server while its tests run.
inline PulseServer*& instance()
{
    static PulseServer* running = nullptr;
    return running;
}

/// Whether the server runs, with its log when it does not.
inline ::testing::AssertionResult started()
{
    PulseServer* const running = instance();
    if (running && running->isRunning()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "The test sound server did not start:\n"
           << (running ? running->log().toStdString() : std::string());
}

class Environment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        instance() =
            new PulseServer({{speaker, speakerDescription}, {headset, headsetDescription}});
    }
    void TearDown() override
    {
        delete instance();
        instance() = nullptr;
    }
};

} // namespace SpeakerAndHeadset
