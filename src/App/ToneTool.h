// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

#include <QString>

/// The speaker test's tone from the command line: the same generator and render function as
/// the Test Device tab, for checking speakers without the window.
namespace ToneTool {

/// The amplitude of the tone, as the speaker test plays it.
constexpr double amplitude = 32766;

/// The frames of a tone of `seconds` at `sampleRate`, converted toward zero as the speaker test
/// counts them.
std::int32_t frames(double sampleRate, double seconds);

/// Writes `seconds` of the tone at `hz` as a WAV file of 16-bit stereo samples at the
/// generator's rate. Returns an error text, empty when done.
QString writeWav(double hz, double seconds, const QString& path);

/// Plays the tone at `hz` on the audio output until `seconds` have passed (with none, until the
/// process is told to stop), then returns the exit status: 1 when the output could not start.
/// Needs a running QCoreApplication.
int play(double hz, std::optional<double> seconds);

} // namespace ToneTool
