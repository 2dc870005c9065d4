// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into a program under test: every time the program sets PULSE_PROP_media.role, a line
// goes to the file named by WENDLEBROOK_ENVIRONMENT_PROBE with how many threads the process had
// then and whether its QCoreApplication existed: "threads=1 application=0".

#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <dlfcn.h>
#include <stdlib.h>

namespace {

int threadCount()
{
    DIR* tasks = opendir("/proc/self/task");
    if (!tasks) {
        return -1;
    }
    int count = 0;
    while (const dirent* entry = readdir(tasks)) {
        count += entry->d_name[0] != '.';
    }
    closedir(tasks);
    return count;
}

bool applicationExists()
{
    // QCoreApplication::self, looked up by name so that the probe needs no Qt of its own.
    const auto* self =
        static_cast<void* const*>(dlsym(RTLD_DEFAULT, "_ZN16QCoreApplication4selfE"));
    return self && *self;
}

} // namespace

extern "C" int setenv(const char* name, const char* value, int overwrite)
{
    using Setenv = int (*)(const char*, const char*, int);
    static const auto next = reinterpret_cast<Setenv>(dlsym(RTLD_NEXT, "setenv"));
    const char* log = getenv("WENDLEBROOK_ENVIRONMENT_PROBE");
    if (log && name && std::strcmp(name, "PULSE_PROP_media.role") == 0) {
        if (std::FILE* file = std::fopen(log, "a")) {
            std::fprintf(file, "threads=%d application=%d\n", threadCount(),
                         applicationExists() ? 1 : 0);
            std::fclose(file);
        }
    }
    return next(name, value, overwrite);
}
