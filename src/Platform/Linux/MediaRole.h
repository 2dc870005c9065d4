// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

/// The media role of the process's sound streams, which the sound server's policy (ducking,
/// corking, routing on phones) goes by.
namespace MediaRole {

/// Gives every stream the process opens the media role "music", unless the environment names one
/// already: the user's choice, or the one this program set before it handed over to the window.
/// It goes through the environment, which only the very start of the program may change: once
/// other threads run, they may be reading it.
void set();

} // namespace MediaRole
