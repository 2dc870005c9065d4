// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MediaRole.h"

#include <cstdlib>

namespace MediaRole {

namespace {

constexpr char variable[] = "PULSE_PROP_media.role";

} // namespace

void set()
{
    // The sound server reads the role from the client's properties when a stream opens; Qt
    // Multimedia offers no other way to set them. A role that is there already stays: a program
    // started with it inherited it, and writes the environment only when it must.
    if (!std::getenv(variable)) {
        ::setenv(variable, "music", 0);
    }
}

} // namespace MediaRole
