// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Stands in for the window program in the tests of the hand-over: writes its process number and
// the arguments it was given, first included, each ended by a null character, to the file that
// WENDLEBROOK_STAND_IN_LOG names.

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char* argv[])
{
    const char* log = std::getenv("WENDLEBROOK_STAND_IN_LOG");
    std::FILE* file = log ? std::fopen(log, "w") : nullptr;
    if (!file) {
        return 2;
    }
    std::fprintf(file, "%ld%c", long(getpid()), 0);
    for (int i = 0; i < argc; ++i) {
        std::fprintf(file, "%s%c", argv[i], 0);
    }
    std::fclose(file);
    return 0;
}
