// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/Launcher.h"

int main(int argc, char* argv[])
{
    return Launcher::run(argc, argv);
}
